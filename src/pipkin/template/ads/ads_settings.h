#pragma once

#include "engine/assets/asset.h"
#include "pipkin/template/ads/ad_containers.h"

namespace Pipkin {

enum class AdProvider { Disable, Dummy, AdMob, MotorAdsLegacy, LevelPlay };
enum class AdType { Banner, Interstitial, RewardedVideo };
enum class DebugGeography { Disabled, EEA, NotEEA };

/// Which provider serves each type of ad, and when ads may show.
class AdsSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<AdsSettings>& type);

  AdProvider bannerType = AdProvider::Dummy;
  AdProvider interstitialType = AdProvider::Dummy;
  AdProvider rewardedVideoType = AdProvider::Dummy;
  bool loadAdsOnStart = true;

  // Seconds without interstitials: after the very first launch, after any other, and after a full-screen ad.
  float interstitialFirstStartDelay = 40;
  float interstitialStartDelay = 40;
  float interstitialShowingDelay = 30;
  bool autoShowInterstitial = false;

  /// Seconds of the loading panel before an ad opens.
  float loadingAdDuration = 0;
  std::string loadingMessage = "Ad is loading..";

  /// Consent is gathered by the loading sequence, before any provider starts.
  bool isUMPEnabled = true;
  bool umpTagForUnderAgeOfConsent = false;
  bool umpDebugMode = false;
  DebugGeography umpDebugGeography = DebugGeography::Disabled;
  bool isIDFAEnabled = false;
  std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";

  AdMobContainer adMobContainer;
  MotorAdsLegacyContainer motorAdsContainer;
  LevelPlayContainer levelPlayContainer;
  AdDummyContainer dummyContainer;

  bool Uses(AdProvider provider) const {
    return provider == bannerType || provider == interstitialType || provider == rewardedVideoType;
  }
  bool IsDummyEnabled() const { return Uses(AdProvider::Dummy); }
  /// The edge of the screen where the banner's provider puts it.
  BannerPosition BannerEdge() const;
};

}  // namespace Pipkin
