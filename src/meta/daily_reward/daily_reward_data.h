#pragma once

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

/// Only Coins and Gems pay anything.
enum class TaskRewardType { None = -1, Coins, Gems, Item };

struct DailyReward {
  static void Describe(engine::Type<DailyReward>& type);

  TaskRewardType type = TaskRewardType::Coins;
  int MinAmount = 0;
  /// Never drawn, unless it equals the minimum.
  int MaxAmount = 0;
};

struct TypeDailyRewardItem {
  static void Describe(engine::Type<TypeDailyRewardItem>& type);

  engine::Ref<engine::Sprite> IconTask;
  DailyReward Reward;
};

/// The cycle of daily rewards.
class DailyRewardData : public engine::Asset {
 public:
  static void Describe(engine::Type<DailyRewardData>& type);

  /// Hours after midnight at which the next day opens.
  int HourToRefreshRewards = 0;
  std::vector<TypeDailyRewardItem> DaysRewards;
};

/// What was drawn for one day.
struct DailyRewardStructSaveManager {
  static void Describe(engine::Type<DailyRewardStructSaveManager>& type);

  /// The name of a `TaskRewardType`.
  std::string RewardType;
  int Amount = 0;

  /// `None` for an unknown name.
  TaskRewardType ParsedType() const;
};

/// Where the player stands in the cycle.
struct DailyRewardSaveData {
  static void Describe(engine::Type<DailyRewardSaveData>& type);

  std::string KEY;
  /// From 0.
  int CurrentDay = 0;
  bool HasClaimedToday = false;
  std::vector<DailyRewardStructSaveManager> RewardsForTheWeek;
  /// Local time; empty until the cycle has begun.
  std::string NextDailyRewardRefreshDate;
};
