#pragma once

#include "engine/scene/component.h"
#include "foundation/locator/glim_tool_manager.h"
#include "meta/daily_reward/daily_reward_data.h"

/// What a game's daily rewards have to do. This one does none of it.
class DailyRewardsManager : public engine::Component {
 public:
  static void Describe(engine::Type<DailyRewardsManager>& type);

  engine::Ref<DailyRewardData> dailyRewardData;
  engine::Callback<> ReadyToClaimTodaysReward;

  engine::Ref<DailyRewardData> DailyRewardsData() const { return dailyRewardData; }
  const std::vector<TypeDailyRewardItem>& Rewards() const { return dailyRewardData->DaysRewards; }

  virtual void Initialize() {}
  virtual void OnClaimedReward(const TypeDailyRewardItem& /*reward*/) {}
  virtual void ClaimDailyReward(const std::string& /*spotToSpawnRewards*/) {}
  virtual void ClaimDoubleReward(const std::string& /*spotToSpawnRewards*/) {}
  virtual void SetTimerNextDailyReward() {}
  virtual void GiveCurrencyRewards(TaskRewardType /*rewardType*/, int /*amount*/,
                                   const std::string& /*particleSpotID*/) {}

 private:
  void OnStart() override { Initialize(); }
};

/// The daily rewards' place among the tool managers. The cycle does not need it.
class ToolDailyRewardsManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  void Init() override;
};
