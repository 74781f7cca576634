#pragma once

#include <memory>

#include "online/cloud/i_cloud_save.h"
#include "online/firebase/singleton.h"

/// The back end for Google accounts. It hands uploads to `PlayGamesManager`, and can do nothing else.
class GoogleAuthenticationManager : public engine::Object, public ICloudSave {
 public:
  static inline engine::Event<> GoogleAuthenticationEvent;
  static inline engine::Event<bool> OnLoginFailed, OnLinkCallback;

  void UploadData(const std::string& rawData,
                  engine::Callback<CloudUploadStatus> OnUploadStatusChanged) override;
  void DownloadData(engine::Callback<CloudDownloadStatus>) override {}
  void DeleteData(engine::Callback<>, engine::Callback<>) override {}

  void SignInWithGoogle(const std::string& /*message*/, const engine::Callback<>& /*onDone*/) {}
  void ConnectGooglePlayGamesWithFirebase() {}
};

/// Owns the back end of each provider.
class GlimAuthenticationManager : public GlimFirebase::Singleton<GlimAuthenticationManager> {
 public:
  std::unique_ptr<::GoogleAuthenticationManager> GoogleAuthenticationManager =
      std::make_unique<::GoogleAuthenticationManager>();
};
