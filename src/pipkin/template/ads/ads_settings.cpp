/*
 * Describes the ad settings to the engine field by field, and finds the screen edge that the
 * chosen banner provider uses.
 */
#include "pipkin/template/ads/ads_settings.h"

namespace Pipkin {

// The names are separate strings, so renaming a member doesn't rename its field. A new setting
// needs its own entry to be part of the description.
void AdsSettings::Describe(engine::Type<AdsSettings>& type) {
  type.Field("bannerType", &AdsSettings::bannerType)
      .Field("interstitialType", &AdsSettings::interstitialType)
      .Field("rewardedVideoType", &AdsSettings::rewardedVideoType)
      .Field("loadAdsOnStart", &AdsSettings::loadAdsOnStart)
      .Field("interstitialFirstStartDelay", &AdsSettings::interstitialFirstStartDelay)
      .Field("interstitialStartDelay", &AdsSettings::interstitialStartDelay)
      .Field("interstitialShowingDelay", &AdsSettings::interstitialShowingDelay)
      .Field("autoShowInterstitial", &AdsSettings::autoShowInterstitial)
      .Field("loadingAdDuration", &AdsSettings::loadingAdDuration)
      .Field("loadingMessage", &AdsSettings::loadingMessage)
      .Field("isUMPEnabled", &AdsSettings::isUMPEnabled)
      .Field("umpTagForUnderAgeOfConsent", &AdsSettings::umpTagForUnderAgeOfConsent)
      .Field("umpDebugMode", &AdsSettings::umpDebugMode)
      .Field("umpDebugGeography", &AdsSettings::umpDebugGeography)
      .Field("isIDFAEnabled", &AdsSettings::isIDFAEnabled)
      .Field("trackingDescription", &AdsSettings::trackingDescription)
      .Field("adMobContainer", &AdsSettings::adMobContainer)
      .Field("motorAdsContainer", &AdsSettings::motorAdsContainer)
      .Field("levelPlayContainer", &AdsSettings::levelPlayContainer)
      .Field("dummyContainer", &AdsSettings::dummyContainer);
}

// Only the container of the banner's provider counts: with LevelPlay chosen and set to Top the
// result is Top, whatever adMobContainer says.
BannerPosition AdsSettings::BannerEdge() const {
  switch (bannerType) {
    case AdProvider::Dummy:
      return dummyContainer.bannerPosition;
    case AdProvider::AdMob:
      return adMobContainer.bannerPosition;
    case AdProvider::MotorAdsLegacy:
      return motorAdsContainer.bannerPosition;
    case AdProvider::LevelPlay:
      return levelPlayContainer.bannerPosition;
    // Listed without a default label, so compilers can warn when a new provider is left out.
    // Disable, and a value outside the enum, fall through to Bottom.
    case AdProvider::Disable:
      break;
  }
  return BannerPosition::Bottom;
}

}  // namespace Pipkin
