/*
 * Reads the format switches when its object is created, turns them into a list and hands that to
 * the `LevelPlayAds` component on the same object, which does the rest.
 */
#include "monetization/mediation/ads_manager.h"

#include "engine/core/log.h"
#include "monetization/mediation/level_play_ads.h"

using services::AdFormat;

void AdsManager::Describe(engine::Type<AdsManager>& type) {
  type.Field("isRewardedVideoAndroidEnabled", &AdsManager::isRewardedVideoAndroidEnabled)
      .Field("isRewardedVideoIosEnabled", &AdsManager::isRewardedVideoIosEnabled)
      .Field("isInterstitialAndroidEnabled", &AdsManager::isInterstitialAndroidEnabled)
      .Field("isInterstitialIosEnabled", &AdsManager::isInterstitialIosEnabled)
      .Field("isBannerAndroidEnabled", &AdsManager::isBannerAndroidEnabled)
      .Field("isBannerIosEnabled", &AdsManager::isBannerIosEnabled);
}

void AdsManager::OnCreate() {
  // Done before the switches are read, so `LevelPlayAd` has a component to give even when no
  // format is enabled.
  levelPlayAds_ = GetObject().GetOrAddComponent<LevelPlayAds>();
  std::vector<AdFormat> formats;
  if (isRewardedVideoAndroidEnabled) formats.push_back(AdFormat::Rewarded);
  if (isInterstitialAndroidEnabled) formats.push_back(AdFormat::Interstitial);
  if (isBannerAndroidEnabled) formats.push_back(AdFormat::Banner);
  // An empty list must not reach `Init`, which takes a stored empty list to mean that this
  // component has not been set up.
  if (formats.empty()) return engine::LogError("No LevelPlay Ad Format is enabled");
  levelPlayAds_->Init(formats);
}
