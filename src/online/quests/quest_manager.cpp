/*
 * Keeps two lists of active quests and the all-time progress of each tracked quest in one saved
 * value. A change reads a copy, edits it and writes it back whole, so an edit that never reaches
 * SetTrackedQuestsData is lost. Progress is saved before its events go out, so listeners read the
 * new state. Helpers that serve both lists take a pointer to the member that holds the list.
 */
#include "online/quests/quest_manager.h"

#include "foundation/save/persistent_variable.h"

namespace {

const PersistentVariable<std::optional<TrackedQuestsData>> kTracked("55b5d14c-a040-4688-b69f-983cd55e35a8",
                                                                    "Quests", "TrackedQuests");
const PersistentVariable<int> kFinished("a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013", "Quests",
                                        "TotalQuestsFinished");

// Returns a copy, so the result outlives a list that was only a temporary, as in
// GetRepeatableActiveQuest.
std::optional<ActiveQuest> Find(const QuestManager::ActiveQuests& list, const Quest& quest) {
  const auto found = std::ranges::find(list, quest, &ActiveQuest::questId);
  return found == list.end() ? std::nullopt : std::optional(*found);
}

int GoalOf(const Quest& quest) { return QuestDatabase::GetQuestById(quest)->goal; }

// Only progress made from now on counts: with 40 on record and a goal of 10, the quest completes
// at 50. Track may add a record to data, which lasts only if the caller saves it.
ActiveQuest Activate(TrackedQuestsData& data, const Quest& quest) {
  return {.questId = quest, .progressOnStart = data.Track(quest).allTimeProgress, .goal = GoalOf(quest)};
}

void CompleteRepeatable(const Quest& quest) {
  // The total goes up before the event, so a listener reads the new count.
  QuestManager::SetTotalQuestsFinished(QuestManager::TotalQuestsFinished() + 1);
  QuestManager::OnRepeatableQuestComplete.Invoke(quest);
}

}  // namespace

int QuestManager::TotalQuestsFinished() { return kFinished.Value(); }

void QuestManager::SetTotalQuestsFinished(int total) { kFinished.SetValue(total); }

// When nothing is saved yet, this read also writes an empty record.
TrackedQuestsData QuestManager::GetTrackedQuestsData() const {
  if (const auto saved = kTracked.Value()) return *saved;
  SetTrackedQuestsData({});
  return {};
}

void QuestManager::SetTrackedQuestsData(const TrackedQuestsData& data) const { kTracked.SetValue(data); }

std::optional<ActiveQuest> QuestManager::GetRepeatableActiveQuest(const Quest& quest) const {
  return Find(GetAllRepeatableActiveQuests(), quest);
}

void QuestManager::SetProgress(const Quest& quest, int progress) {
  auto data = GetTrackedQuestsData();
  data.Track(quest).allTimeProgress = progress;
  SetTrackedQuestsData(data);
}

void QuestManager::UpdateQuestProgress(const Quest& quest, int progressToAdd) {
  // The sum is saved first, and each check below reads the save afresh.
  SetProgress(quest, GetTrackedQuest(quest).allTimeProgress + progressToAdd);
  if (IsUnredeemed(kRepeatable, quest)) OnRepeatableQuestProgressed.Invoke(quest);
  if (IsUnredeemed(kMilestone, quest)) OnMilestoneQuestProgressed.Invoke(quest);
  // The repeatable list comes first: a quest that is complete in both lists announces only its
  // repeatable completion.
  if (IsComplete(kRepeatable, quest)) return CompleteRepeatable(quest);
  if (IsComplete(kMilestone, quest)) OnMilestoneQuestComplete.Invoke(quest);
}

// Sets the all-time progress, not the part since the start: for a quest that started at 40 with a
// goal of 10, setting 50 completes it and setting 10 does not.
void QuestManager::OverrideQuestProgress(const Quest& quest, int progressToSet) {
  SetProgress(quest, progressToSet);
  IsComplete(kRepeatable, quest) ? CompleteRepeatable(quest) : OnRepeatableQuestProgressed.Invoke(quest);
}

// Repeatable quests come before milestones, and the first hit returns, so a call sends at most one
// event.
void QuestManager::CheckActiveQuestsStatus() const {
  const auto data = GetTrackedQuestsData();
  for (const ActiveQuest& active : data.repeatableQuests) {
    if (data.IsComplete(active) && !active.isRedeemed)
      return OnRepeatableQuestComplete.Invoke(active.questId);
  }
  for (const ActiveQuest& active : data.milestoneQuests) {
    if (data.IsComplete(active) && !active.isRedeemed) return OnMilestoneQuestComplete.Invoke(active.questId);
  }
}

bool QuestManager::IsComplete(List list, const Quest& quest) const {
  const auto data = GetTrackedQuestsData();
  const auto active = Find(data.*list, quest);
  // A quest that is not in the list is not complete, and IsUnredeemed is false for it as well.
  return active && data.IsComplete(*active);
}

bool QuestManager::IsUnredeemed(List list, const Quest& quest) const {
  const auto active = Find(GetTrackedQuestsData().*list, quest);
  return active && !active->isRedeemed;
}

// An empty list gives true, here and in AreAllRedeemed.
bool QuestManager::AreAllCompleted(List list) const {
  const auto data = GetTrackedQuestsData();
  return std::ranges::all_of(data.*list, [&](const ActiveQuest& active) { return data.IsComplete(active); });
}

bool QuestManager::AreAllRedeemed(List list) const {
  return std::ranges::all_of(GetTrackedQuestsData().*list, &ActiveQuest::isRedeemed);
}

void QuestManager::StartCustomActiveQuests(const Quests& quests) {
  auto data = GetTrackedQuestsData();
  data.repeatableQuests.clear();
  // A quest that was active before starts over from its present progress.
  for (const Quest& quest : quests) data.repeatableQuests.push_back(Activate(data, quest));
  SetTrackedQuestsData(data);
}

void QuestManager::GenerateNewRepeatableQuests(int amount, const Quests& questsToPreserve,
                                               const QuestDatabase::Definitions& questsToExclude) {
  auto data = GetTrackedQuestsData();
  // Empties the list in data and keeps the old entries at hand, so whatever is not added again
  // below is dropped.
  const ActiveQuests before = std::exchange(data.repeatableQuests, {});
  for (const Quest& quest : questsToPreserve) {
    const auto kept = Find(before, quest);
    // A quest that was active keeps its start and its redeemed mark; one that was not starts now.
    data.repeatableQuests.push_back(kept ? *kept : Activate(data, quest));
  }
  // An amount of 3 with one quest preserved draws two. If more are preserved than asked for, this
  // is negative and none is drawn.
  const int missing = amount - static_cast<int>(questsToPreserve.size());
  for (const auto drawn : QuestDatabase::GetRandomRepeatableQuests(missing, questsToExclude)) {
    data.repeatableQuests.push_back(Activate(data, drawn->questId));
  }
  SetTrackedQuestsData(data);
}

void QuestManager::GenerateActiveMilestoneQuests(const Quests& milestonesToTrack,
                                                 const std::vector<int>& overrideGoals) {
  auto data = GetTrackedQuestsData();
  const ActiveQuests before = std::exchange(data.milestoneQuests, {});
  for (std::size_t index = 0; index < milestonesToTrack.size(); ++index) {
    const Quest& quest = milestonesToTrack[index];
    auto active = Find(before, quest);
    // Goals pair with milestones by index, and the list may be shorter: with three milestones and
    // one goal, the second and third use their definitions. A milestone that is already active
    // ignores its override.
    if (!active)
      active = {.questId = quest,
                .goal = index < overrideGoals.size() ? overrideGoals[index] : GoalOf(quest)};
    data.milestoneQuests.push_back(*active);
  }
  SetTrackedQuestsData(data);
}

void QuestManager::Finish(List list, const Quest& quest, bool remove) {
  auto data = GetTrackedQuestsData();
  const auto active = std::ranges::find(data.*list, quest, &ActiveQuest::questId);
  if (active == (data.*list).end())
    throw std::logic_error("The quest " + std::to_string(quest.ID()) + " is not active");
  // The mark comes before the removal, since erasing invalidates the iterator. A quest that stays
  // in the list keeps the mark, and CheckActiveQuestsStatus then passes over it. Its all-time
  // progress is untouched either way.
  active->isRedeemed = true;
  if (remove) (data.*list).erase(active);
  SetTrackedQuestsData(data);
}
