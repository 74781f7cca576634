/*
 * Registers the two claims through the base class; as they are virtual, a claim called through
 * these pointers runs the derived manager's version.
 */
#include "meta/daily_reward/daily_rewards_manager.h"

#include "engine/prelude.h"

void DailyRewardsManager::Describe(engine::Type<DailyRewardsManager>& type) {
  type.Field("dailyRewardData", &DailyRewardsManager::dailyRewardData)
      .Operation("ClaimDailyReward", &DailyRewardsManager::ClaimDailyReward)
      .Operation("ClaimDoubleReward", &DailyRewardsManager::ClaimDoubleReward);
}

void ToolDailyRewardsManager::Init() { engine::Log("Init From Daily Reward Manager"); }
