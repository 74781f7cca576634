#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/kvx/values/enumeration.h"

/// Names one quest by its number. The definitions list them, so it has no members of its own.
class Quest : public KVX_Framework::EnumerationOf<Quest> {
 public:
  using EnumerationOf::EnumerationOf;
  static std::vector<const Quest*> Members() { return {}; }
};

class QuestType : public KVX_Framework::EnumerationOf<QuestType> {
 public:
  using EnumerationOf::EnumerationOf;
  static const QuestType Repeatable, Milestone, Tutorial;
  static std::vector<const QuestType*> Members() { return {&Repeatable, &Milestone, &Tutorial}; }
};

enum class QuestReward { SoftCurrency, HardCurrency, Other };

class QuestData : public engine::Asset {
 public:
  static void Describe(engine::Type<QuestData>& info);

  Quest questId;
  QuestType type;
  std::string title, description;
  /// The progress that completes it.
  int goal = 0;
  QuestReward reward = QuestReward::SoftCurrency;
  int rewardAmount = 0;
  int experienceGained = 0;
};

/// The definitions in the folder "Data/Quests".
class QuestDatabase {
 public:
  using Definitions = std::vector<engine::Ref<QuestData>>;

  static const Definitions& AllQuests();

  // The first that fits, or none.
  static engine::Ref<QuestData> GetQuestById(const Quest& quest);
  static engine::Ref<QuestData> GetQuestByName(std::string_view name);

  /// None is drawn twice, so there are fewer when the candidates run out.
  static Definitions GetRandomRepeatableQuests(int amount, const Definitions& questsToExclude = {});
};
