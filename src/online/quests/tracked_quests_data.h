#pragma once

#include <vector>

#include "online/quests/quest_database.h"

struct ActiveQuest {
  static void Describe(engine::Type<ActiveQuest>& type);

  Quest questId;
  /// The quest's all-time progress when it became active.
  int progressOnStart = 0;
  bool isRedeemed = false;
  int goal = 0;
};

struct TrackedQuest {
  static void Describe(engine::Type<TrackedQuest>& type);

  Quest questId;
  int allTimeProgress = 0;
};

/// What the save holds of quests.
struct TrackedQuestsData {
  static void Describe(engine::Type<TrackedQuestsData>& type);

  std::vector<ActiveQuest> repeatableQuests, milestoneQuests;
  std::vector<TrackedQuest> allQuests;

  /// The quest's entry in `allQuests`, added when it is missing.
  TrackedQuest& Track(const Quest& quest);
  bool IsComplete(const ActiveQuest& active) const;
};
