#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "online/quests/tracked_quests_data.h"

/// Keeps the progress of quests in the save. Every read is a fresh copy, and every change is written at once.
/// A quest without a definition, or one that is finished while it is not active, throws, and changes nothing.
class QuestManager : public engine::Component {
 public:
  using QuestDelegate = engine::Event<const Quest&>;
  using Quests = std::vector<Quest>;
  using ActiveQuests = std::vector<ActiveQuest>;

  static inline QuestDelegate OnRepeatableQuestComplete, OnRepeatableQuestProgressed;
  static inline QuestDelegate OnMilestoneQuestComplete, OnMilestoneQuestProgressed;

  static int TotalQuestsFinished();
  static void SetTotalQuestsFinished(int total);
  TrackedQuestsData GetTrackedQuestsData() const;
  void SetTrackedQuestsData(const TrackedQuestsData& data) const;

  std::optional<ActiveQuest> GetRepeatableActiveQuest(const Quest& quest) const;
  ActiveQuests GetAllRepeatableActiveQuests() const { return GetTrackedQuestsData().repeatableQuests; }
  ActiveQuests GetMilestoneActiveQuests() const { return GetTrackedQuestsData().milestoneQuests; }
  TrackedQuest GetTrackedQuest(const Quest& quest) const { return GetTrackedQuestsData().Track(quest); }

  // A completed quest that is still in its list completes again with every report.
  void UpdateQuestProgress(const Quest& quest, int progressToAdd);
  void OverrideQuestProgress(const Quest& quest, int progressToSet);
  /// Announces the first quest that is complete and not yet redeemed.
  void CheckActiveQuestsStatus() const;

  bool IsRepeatableActiveQuestRedeemable(const Quest& quest) const {
    return IsRedeemable(kRepeatable, quest);
  }
  bool IsMilestoneActiveQuestRedeemable(const Quest& quest) const { return IsRedeemable(kMilestone, quest); }
  bool AreAllRepeatableActiveQuestsCompleted() const { return AreAllCompleted(kRepeatable); }
  bool AreAllMilestoneActiveQuestsCompleted() const { return AreAllCompleted(kMilestone); }
  bool AreAllRepeatableActiveQuestsRedeemed() const { return AreAllRedeemed(kRepeatable); }
  bool AreAllMilestoneActiveQuestsRedeemed() const { return AreAllRedeemed(kMilestone); }

  void StartCustomActiveQuests(const Quests& quests);
  void GenerateNewRepeatableQuests(int amount, const Quests& questsToPreserve = {},
                                   const QuestDatabase::Definitions& questsToExclude = {});
  /// Milestones count all-time progress from zero. Those that are active already stay as they are.
  void GenerateActiveMilestoneQuests(const Quests& milestonesToTrack,
                                     const std::vector<int>& overrideGoals = {});
  void FinishRepeatableActiveQuest(const Quest& quest, bool removeFromActiveQuests) {
    Finish(kRepeatable, quest, removeFromActiveQuests);
  }
  void FinishMilestoneActiveQuest(const Quest& quest, bool removeFromActiveQuests) {
    Finish(kMilestone, quest, removeFromActiveQuests);
  }
  void ClearMilestoneActiveQuest() { GenerateActiveMilestoneQuests({}); }

 private:
  using List = ActiveQuests TrackedQuestsData::*;
  static constexpr List kRepeatable = &TrackedQuestsData::repeatableQuests;
  static constexpr List kMilestone = &TrackedQuestsData::milestoneQuests;

  bool IsComplete(List list, const Quest& quest) const;
  bool IsUnredeemed(List list, const Quest& quest) const;
  bool IsRedeemable(List list, const Quest& quest) const {
    return IsComplete(list, quest) && IsUnredeemed(list, quest);
  }
  bool AreAllCompleted(List list) const;
  bool AreAllRedeemed(List list) const;
  void SetProgress(const Quest& quest, int progress);
  void Finish(List list, const Quest& quest, bool remove);
};
