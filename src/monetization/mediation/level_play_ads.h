#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "services/ads/ad_records.h"

class LevelPlayBannerManager;
class LevelPlayInterstitialManager;
class LevelPlayRewardedVideoManager;

/// Starts the ad mediation, for as long as it takes, and makes the manager of each format.
class LevelPlayAds : public engine::Component {
 public:
  using CheatCounts = engine::OrderedMap<std::string, int>;

  /// Raised for each successful start, before `Initialized` becomes true.
  static inline engine::Event<> OnLevelPlayInitialized;
  /// Whether this is a tester's device; it also gives the cheats redeemed on it. The cheat hub sets it as
  /// its types are registered, once in a process.
  // Each world's registration of the types sets the same function again; it holds nothing of a world.
  static inline bool (*checkSubscribeMe)(CheatCounts&) = [](CheatCounts&) { return false; };

  static bool Initialized() { return *initialized; }
  static void CreateSegment(int level);
  /// On a tester's device only; a toast says why not.
  static void OpenTestSuite();
  static void ImpressionSuccessEventIronSourceAnalytics(const services::AdInfo* impression);

  /// Once the service is up it is not started again: the component of a reloaded scene only makes its
  /// managers.
  void Init(const std::vector<services::AdFormat>& levelPlayAdFormats);

  // Each is none unless its format was asked for.
  engine::Ref<LevelPlayRewardedVideoManager> GetLevelPlayRewardedVideoManager() const {
    return levelPlayRewardedVideoManager_;
  }
  engine::Ref<LevelPlayInterstitialManager> GetLevelPlayInterstitialManager() const {
    return levelPlayInterstitialManager_;
  }
  engine::Ref<LevelPlayBannerManager> GetLevelPlayBannerManager() const { return levelPlayBannerManager_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  void StartService() const;
  void Initialize();
  void AddManagers();
  void LevelPlayOnInitSuccess(const std::string& configuration);
  void LevelPlayOnInitFailed(const services::AdError& error);
  engine::Routine Retry();

  /// The mediation service of each world starts anew.
  static inline engine::PerWorld<bool> initialized;

  engine::Ref<LevelPlayRewardedVideoManager> levelPlayRewardedVideoManager_;
  engine::Ref<LevelPlayInterstitialManager> levelPlayInterstitialManager_;
  engine::Ref<LevelPlayBannerManager> levelPlayBannerManager_;
  float timeout_ = 1;
  std::string platformAppKey_;
  std::vector<services::AdFormat> levelPlayAdFormats_;
};
