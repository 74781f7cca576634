/*
 * Default settings for each ad network, held as plain data. The networks with ad units share a
 * base of banner and interstitial IDs, which their constructors fill with test or placeholder
 * values, so a fresh container has IDs before any are configured. Every container carries its own
 * banner position, and AdsSettings::BannerEdge picks the one that belongs to the banner's
 * provider.
 */
#pragma once

#include <string>

#include "engine/types/type.h"

// What each provider needs to know. Only the Android values are read on this platform.

namespace Pipkin {

enum class BannerPosition { Bottom, Top };

/// The ad units that every network has.
struct AdUnitIds {
  static void Describe(engine::Type<AdUnitIds>& type);

  // The derived constructors fill these by position, and all four are strings, so a change of
  // order here would compile and put IDs in the wrong fields.
  std::string androidBannerID;
  std::string iOSBannerID;
  std::string androidInterstitialID;
  std::string iOSInterstitialID;
  BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct AdMobContainer : AdUnitIds {
  enum class BannerPlacementType { Banner, MediumRectangle, IABBanner, Leaderboard };

  static constexpr char ANDROID_BANNER_TEST_ID[] = "test/android/banner";
  static constexpr char IOS_BANNER_TEST_ID[] = "test/ios/banner";
  static constexpr char ANDROID_INTERSTITIAL_TEST_ID[] = "test/android/interstitial";
  static constexpr char IOS_INTERSTITIAL_TEST_ID[] = "test/ios/interstitial";
  static constexpr char ANDROID_REWARDED_VIDEO_TEST_ID[] = "test/android/rewarded";
  static constexpr char IOS_REWARDED_VIDEO_TEST_ID[] = "test/ios/rewarded";
  static constexpr char ANDROID_APP_OPEN_TEST_ID[] = "test/android/app_open";
  static constexpr char IOS_APP_OPEN_TEST_ID[] = "test/ios/app_open";

  static void Describe(engine::Type<AdMobContainer>& type);

  // The braces stop after four IDs, so bannerPosition keeps its default, Bottom. This form needs
  // AdUnitIds to stay an aggregate, without a constructor of its own.
  AdMobContainer()
      : AdUnitIds{ANDROID_BANNER_TEST_ID, IOS_BANNER_TEST_ID, ANDROID_INTERSTITIAL_TEST_ID,
                  IOS_INTERSTITIAL_TEST_ID} {}

  std::string androidAppId;
  std::string iosAppId;
  std::string androidRewardedVideoID = ANDROID_REWARDED_VIDEO_TEST_ID;
  std::string iOSRewardedVideoID = IOS_REWARDED_VIDEO_TEST_ID;
  bool useAppOpenAd = false;
  std::string androidAppOpenAdID = ANDROID_APP_OPEN_TEST_ID;
  std::string iOSAppOpenAdID = IOS_APP_OPEN_TEST_ID;
  int appOpenAdExpirationHoursTime = 4;
  BannerPlacementType bannerType = BannerPlacementType::Banner;
};

struct LevelPlayContainer : AdUnitIds {
  // Not interchangeable with the enum of the same name in AdMobContainer: the value 2 is Rectangle
  // here but IABBanner there.
  enum class BannerPlacementType { Banner, Large, Rectangle, Leaderboard };

  static constexpr char ANDROID_BANNER_TEST_ID[] = "test-android-banner";
  static constexpr char IOS_BANNER_TEST_ID[] = "test-ios-banner";
  static constexpr char ANDROID_INTERSTITIAL_TEST_ID[] = "test-android-interstitial";
  static constexpr char IOS_INTERSTITIAL_TEST_ID[] = "test-ios-interstitial";

  static void Describe(engine::Type<LevelPlayContainer>& type);

  LevelPlayContainer()
      : AdUnitIds{ANDROID_BANNER_TEST_ID, IOS_BANNER_TEST_ID, ANDROID_INTERSTITIAL_TEST_ID,
                  IOS_INTERSTITIAL_TEST_ID} {}

  std::string androidAppKey;
  std::string iOSAppKey;
  BannerPlacementType bannerType = BannerPlacementType::Banner;
};

/// For a network that has no handler, so nothing reads it.
struct MotorAdsLegacyContainer : AdUnitIds {
  static void Describe(engine::Type<MotorAdsLegacyContainer>& type);

  MotorAdsLegacyContainer() : AdUnitIds{"banner", "banner", "video", "video"} {}

  std::string androidAppID = "1234567";
  std::string iOSAppID = "1234567";
  std::string androidRewardedVideoID = "rewardedVideo";
  std::string iOSRewardedVideoID = "rewardedVideo";
};

// Has no ad units, so it stands apart from AdUnitIds and repeats the position field that
// BannerEdge reads.
struct AdDummyContainer {
  static void Describe(engine::Type<AdDummyContainer>& type);

  BannerPosition bannerPosition = BannerPosition::Bottom;
};

}  // namespace Pipkin
