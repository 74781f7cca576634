#pragma once

#include <string>

#include "engine/core/callback.h"

enum class CloudUploadStatus { UploadSuccess, UploadFailed, UploadDenied, UploadUserNotAuthenticated };
enum class CloudDownloadStatus {
  DownloadSuccess,
  DownloadFailed,
  DownloadNoData,
  DownloadUserNotAuthenticated
};

/// Where an account's save is kept. It calls back on the main thread.
class ICloudSave {
 public:
  virtual ~ICloudSave() = default;

  virtual void UploadData(const std::string& rawData,
                          engine::Callback<CloudUploadStatus> OnUploadStatusChanged) = 0;
  /// Puts the blob in the `currentUser` of `CloudManager` before it reports success.
  virtual void DownloadData(engine::Callback<CloudDownloadStatus> OnDownloadStatusChanged) = 0;
  virtual void DeleteData(engine::Callback<> OnDeleteSuccess, engine::Callback<> OnDeleteFailed) = 0;
};
