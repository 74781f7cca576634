/*
 * Loads the quest definitions on first use, keeps them for the running world, and searches that
 * list or draws from it. Lookups walk it from the front. The random draw works on a copy, so the
 * shared list keeps its content and order.
 */
#include "online/quests/quest_database.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/scene/per_world.h"

const QuestType QuestType::Repeatable(0, "Repeatable");
const QuestType QuestType::Milestone(1, "Milestone");
const QuestType QuestType::Tutorial(2, "Tutorial");

void QuestData::Describe(engine::Type<QuestData>& info) {
  info.Field("questId", &QuestData::questId)
      .Field("type", &QuestData::type)
      .Field("title", &QuestData::title)
      .Field("description", &QuestData::description)
      .Field("goal", &QuestData::goal)
      .Field("reward", &QuestData::reward)
      .Field("rewardAmount", &QuestData::rewardAmount)
      .Field("experienceGained", &QuestData::experienceGained);
}

const QuestDatabase::Definitions& QuestDatabase::AllQuests() {
  // This world's assets: another world loads its own.
  static engine::PerWorld<std::optional<Definitions>> all;
  // A load that finds nothing is remembered too, since the optional then holds an empty list.
  if (!*all) *all = engine::Assets::LoadAll<QuestData>("Data/Quests");
  return **all;
}

engine::Ref<QuestData> QuestDatabase::GetQuestById(const Quest& quest) {
  const auto found = std::ranges::find(AllQuests(), quest, &QuestData::questId);
  return found == AllQuests().end() ? nullptr : *found;
}

// The whole title must match, and the first of two equal titles wins.
engine::Ref<QuestData> QuestDatabase::GetQuestByName(std::string_view name) {
  const auto found = std::ranges::find(AllQuests(), name, &QuestData::title);
  return found == AllQuests().end() ? nullptr : *found;
}

QuestDatabase::Definitions QuestDatabase::GetRandomRepeatableQuests(int amount,
                                                                    const Definitions& questsToExclude) {
  // A copy of the list, because both the filter and the draw remove entries from it.
  Definitions candidates = AllQuests();
  std::erase_if(candidates, [&](auto quest) {
    return quest->type != QuestType::Repeatable || std::ranges::count(questsToExclude, quest) > 0;
  });
  Definitions drawn;
  // With an amount of 5 and 3 candidates the loop ends after 3. An amount of zero or less draws
  // none.
  while (std::ssize(drawn) < amount && !candidates.empty()) {
    // This counts on Range leaving out its upper bound, as the position at size() holds no
    // element.
    const auto chosen = candidates.begin() + engine::Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(*chosen);
    candidates.erase(chosen);
  }
  return drawn;
}
