#pragma once

#include "engine/core/date_time.h"
#include "meta/daily_reward/daily_rewards_manager.h"

struct PlacementReward;

/// Pays one reward a day from a cycle that never skips: a player who stays away goes on with the next day.
/// The scene calls `FinishedInitialize` once this has started.
class PuddlewhiskDailyRewardManager : public DailyRewardsManager {
 public:
  static void Describe(engine::Type<PuddlewhiskDailyRewardManager>& type);
  /// The scene's, else a new one.
  static engine::Ref<PuddlewhiskDailyRewardManager> Instance();

  static inline engine::Event<> OnInitialized;
  /// After a claim, and when the refresh time has passed.
  static inline engine::Event<> OnDailyRewardUpdate;
  /// The whole seconds until the refresh, twice a second while it is awaited.
  engine::Event<int> OnTimerUpdated;

  std::string ParticleKeySpotToSpawnRewards;
  float TimeToCloseWhenClaimReward = 3;
  /// The window that a claim closes.
  std::string windowID = "DailyReward";

  bool Initialized() const { return initialized_; }
  /// When the next day opens.
  engine::DateTime EndTime() const;
  double RemainingTime() const;
  bool HasClaimedDailyReward() const { return record_ && record_->HasClaimedToday; }
  /// Does not save.
  void SetHasClaimedDailyReward(bool claimed) { record_.value().HasClaimedToday = claimed; }
  /// Throws until the record is loaded.
  const DailyRewardSaveData& GetDailyRewardsSaveData() const { return record_.value(); }

  void Initialize() override { LoadData(); }
  void LoadData();
  void FinishedInitialize();
  void OnTutorialFinished(bool /*finished*/) {}

  // Both are refused once today's reward is claimed.
  void ClaimDailyReward(const std::string& spotToSpawnRewards) override;
  void ClaimDoubleReward(const std::string& spotToSpawnRewards) override;
  /// Goes on to the next day at once, and pays nothing.
  void ClaimRewardTest();

  void SetTimerNextDailyReward() override;
  void GiveCurrencyRewards(TaskRewardType rewardType, int amount, const std::string& particleSpotID) override;

 private:
  void OnCreate() override;
  void SetRewardsToday();
  void SetNewRewards();
  /// A saved cycle may be damaged, or from a version with other days.
  void FitRecordToCycle();
  void Save();
  void LoopTimer();
  void TimerUpdate();
  void TimerComplete();
  void OnVideoEnded(const PlacementReward& placement, bool completed);
  void Claim(int rewardMultiplier);
  void GiveReward(int rewardMultiplier);
  void CloseWindow();

  static inline engine::Ref<PuddlewhiskDailyRewardManager> instance_;

  bool initialized_ = false;
  std::optional<DailyRewardSaveData> record_;
};
