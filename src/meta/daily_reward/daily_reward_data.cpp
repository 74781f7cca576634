/*
 * Binds the fields of the reward cycle and of the player's record to names, and turns a drawn
 * reward's type from text back into the enum. The names are separate strings, so renaming a member
 * leaves its field name as it was.
 */
#include "meta/daily_reward/daily_reward_data.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"

void DailyReward::Describe(engine::Type<DailyReward>& type) {
  type.Field("type", &DailyReward::type)
      .Field("MinAmount", &DailyReward::MinAmount)
      .Field("MaxAmount", &DailyReward::MaxAmount);
}

void TypeDailyRewardItem::Describe(engine::Type<TypeDailyRewardItem>& type) {
  type.Field("IconTask", &TypeDailyRewardItem::IconTask).Field("Reward", &TypeDailyRewardItem::Reward);
}

void DailyRewardData::Describe(engine::Type<DailyRewardData>& type) {
  type.Field("HourToRefreshRewards", &DailyRewardData::HourToRefreshRewards)
      .Field("DaysRewards", &DailyRewardData::DaysRewards);
}

void DailyRewardStructSaveManager::Describe(engine::Type<DailyRewardStructSaveManager>& type) {
  type.Field("RewardType", &DailyRewardStructSaveManager::RewardType)
      .Field("Amount", &DailyRewardStructSaveManager::Amount);
}

TaskRewardType DailyRewardStructSaveManager::ParsedType() const {
  // Reads what the manager wrote with EnumName: "Gems" gives Gems and is paid as such. A name that
  // the enum lacks gives None, for which nothing is paid, so a card and a claim both get through
  // it.
  return engine::ParseEnum<TaskRewardType>(RewardType).value_or(TaskRewardType::None);
}

void DailyRewardSaveData::Describe(engine::Type<DailyRewardSaveData>& type) {
  type.Field("KEY", &DailyRewardSaveData::KEY)
      .Field("CurrentDay", &DailyRewardSaveData::CurrentDay)
      .Field("HasClaimedToday", &DailyRewardSaveData::HasClaimedToday)
      .Field("RewardsForTheWeek", &DailyRewardSaveData::RewardsForTheWeek)
      .Field("NextDailyRewardRefreshDate", &DailyRewardSaveData::NextDailyRewardRefreshDate);
}
