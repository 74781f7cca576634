/*
 * Names the fields of the saved quest data, finds the progress record of a quest, and tells
 * whether an active quest has reached its goal. Progress is stored apart from the active quests,
 * which hold a starting point and a goal, so one record serves both lists.
 */
#include "online/quests/tracked_quests_data.h"

void ActiveQuest::Describe(engine::Type<ActiveQuest>& type) {
  type.Field("questId", &ActiveQuest::questId)
      .Field("progressOnStart", &ActiveQuest::progressOnStart)
      .Field("isRedeemed", &ActiveQuest::isRedeemed)
      .Field("goal", &ActiveQuest::goal);
}

void TrackedQuest::Describe(engine::Type<TrackedQuest>& type) {
  type.Field("questId", &TrackedQuest::questId).Field("allTimeProgress", &TrackedQuest::allTimeProgress);
}

void TrackedQuestsData::Describe(engine::Type<TrackedQuestsData>& type) {
  type.Field("repeatableQuests", &TrackedQuestsData::repeatableQuests)
      .Field("milestoneQuests", &TrackedQuestsData::milestoneQuests)
      .Field("allQuests", &TrackedQuestsData::allQuests);
}

// The reference points into allQuests, so a later call that adds a record can invalidate it.
TrackedQuest& TrackedQuestsData::Track(const Quest& quest) {
  const auto found = std::ranges::find(allQuests, quest, &TrackedQuest::questId);
  return found != allQuests.end() ? *found : allQuests.emplace_back(TrackedQuest{quest});
}

bool TrackedQuestsData::IsComplete(const ActiveQuest& active) const {
  const auto found = std::ranges::find(allQuests, active.questId, &TrackedQuest::questId);
  // Having no record counts as 0. The wide type keeps the subtraction of two int values from
  // overflowing.
  const std::int64_t progress = found != allQuests.end() ? found->allTimeProgress : 0;
  return progress - active.progressOnStart >= active.goal;
}
