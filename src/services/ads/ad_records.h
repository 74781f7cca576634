#pragma once

#include <optional>
#include <string>

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class BannerPosition { TopCenter, BottomCenter };
enum class BannerSize { Standard, Large, MediumRectangle, FullWidth, Leaderboard };

struct BannerOptions {
  BannerSize size = BannerSize::Standard;
  BannerPosition position = BannerPosition::TopCenter;
  std::string placementName;
  bool displayOnLoad = true;
  bool respectSafeArea = true;
};

/// A place in the game where a video is offered, with the reward that the service has on record for it.
struct Placement {
  /// Stands in for every name that the service does not know.
  static constexpr char kDefaultName[] = "DefaultRewardedVideo";

  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdError {
  int code = 0;
  std::string message;

  std::string ToString() const { return std::to_string(code) + " : " + message; }
};

/// Which ad was served, and what showing it earns.
struct AdInfo {
  /// The format: "banner", "interstitial", "rewarded_video" or "app_open".
  std::string adUnit;
  std::string placement;
  std::string adNetwork;
  std::string instanceId;
  std::string instanceName;
  std::string auctionId;
  /// In US dollars.
  std::optional<double> revenue;

  std::string ToString() const { return adUnit + " " + auctionId + " from " + adNetwork; }
};

/// The group of players that ads are chosen for.
struct AdSegment {
  std::string name;
  int level = 0;
  int age = 0;
  int isPaying = 0;
};

}  // namespace services
