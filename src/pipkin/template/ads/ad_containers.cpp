/*
 * Ties the fields of the ad settings to their names. What the networks share is described once, in
 * `AdUnitIds`, and the containers that take it in through `Base` add only their own fields. A new
 * field needs a line here to be part of its type's description.
 */
#include "pipkin/template/ads/ad_containers.h"

namespace Pipkin {

// Covers banners and interstitials only. Ids for rewarded videos are left to the containers that
// have them.
void AdUnitIds::Describe(engine::Type<AdUnitIds>& type) {
  type.Field("androidBannerID", &AdUnitIds::androidBannerID)
      .Field("iOSBannerID", &AdUnitIds::iOSBannerID)
      .Field("androidInterstitialID", &AdUnitIds::androidInterstitialID)
      .Field("iOSInterstitialID", &AdUnitIds::iOSInterstitialID)
      .Field("bannerPosition", &AdUnitIds::bannerPosition);
}

void AdMobContainer::Describe(engine::Type<AdMobContainer>& type) {
  // Without this call the shared ids and the banner position would be missing from the
  // description.
  type.Base<AdUnitIds>()
      .Field("androidAppId", &AdMobContainer::androidAppId)
      .Field("iosAppId", &AdMobContainer::iosAppId)
      .Field("androidRewardedVideoID", &AdMobContainer::androidRewardedVideoID)
      .Field("iOSRewardedVideoID", &AdMobContainer::iOSRewardedVideoID)
      .Field("useAppOpenAd", &AdMobContainer::useAppOpenAd)
      .Field("androidAppOpenAdID", &AdMobContainer::androidAppOpenAdID)
      .Field("iOSAppOpenAdID", &AdMobContainer::iOSAppOpenAdID)
      .Field("appOpenAdExpirationHoursTime", &AdMobContainer::appOpenAdExpirationHoursTime)
      .Field("bannerType", &AdMobContainer::bannerType);
}

// Lists app keys and a banner type, but no id for rewarded videos.
void LevelPlayContainer::Describe(engine::Type<LevelPlayContainer>& type) {
  type.Base<AdUnitIds>()
      .Field("androidAppKey", &LevelPlayContainer::androidAppKey)
      .Field("iOSAppKey", &LevelPlayContainer::iOSAppKey)
      .Field("bannerType", &LevelPlayContainer::bannerType);
}

void MotorAdsLegacyContainer::Describe(engine::Type<MotorAdsLegacyContainer>& type) {
  // The app id names end in "ID" here and in "Id" in `AdMobContainer`, so the two sets of names
  // are not interchangeable.
  type.Base<AdUnitIds>()
      .Field("androidAppID", &MotorAdsLegacyContainer::androidAppID)
      .Field("iOSAppID", &MotorAdsLegacyContainer::iOSAppID)
      .Field("androidRewardedVideoID", &MotorAdsLegacyContainer::androidRewardedVideoID)
      .Field("iOSRewardedVideoID", &MotorAdsLegacyContainer::iOSRewardedVideoID);
}

void AdDummyContainer::Describe(engine::Type<AdDummyContainer>& type) {
  // Names the banner position directly, as it takes in no `AdUnitIds` and has no ids to list.
  type.Field("bannerPosition", &AdDummyContainer::bannerPosition);
}

}  // namespace Pipkin
