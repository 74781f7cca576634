#pragma once

#include <string>

#include "engine/core/callback.h"

/// What stands between a button and its action: the connectivity probe, and then perhaps an ad. A gate calls
/// one of its two callbacks, once. Destroying it abandons the request.
class AdGate final : public engine::Object {
 public:
  enum class Ad { None, Interstitial, Video };

  AdGate(engine::Callback<> onPassed, engine::Callback<> onRefused)
      : onPassed_(std::move(onPassed)), onRefused_(std::move(onRefused)) {}

  /// Offline it refuses, and shows "NoInternet". A video must be watched to its end; an interstitial need not
  /// even be available.
  void Request(Ad ad, std::string placement);
  /// Until one of its callbacks has been called.
  bool IsPending() const { return onPassed_ || onRefused_; }

 private:
  void OnProbed(bool isConnected);
  void ShowInterstitial();
  void ShowVideo();
  void Finish(bool hasPassed);

  engine::Callback<> onPassed_;
  engine::Callback<> onRefused_;
  Ad ad_ = Ad::None;
  std::string placement_;
};
