#pragma once

#include "engine/scene/component.h"

class LevelPlayAds;

/// Chooses the ad formats, and starts the mediation as soon as its object is created.
class AdsManager : public engine::Component {
 public:
  static void Describe(engine::Type<AdsManager>& type);

  // The Android flags decide on every platform.
  bool isRewardedVideoAndroidEnabled = false;
  bool isRewardedVideoIosEnabled = false;
  bool isInterstitialAndroidEnabled = false;
  bool isInterstitialIosEnabled = false;
  bool isBannerAndroidEnabled = false;
  bool isBannerIosEnabled = false;

  engine::Ref<LevelPlayAds> LevelPlayAd() const { return levelPlayAds_; }

 private:
  void OnCreate() override;

  engine::Ref<LevelPlayAds> levelPlayAds_;
};
