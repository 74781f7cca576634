#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "narrative/activities/activity_list.h"

class GlimCharacter;
class NSceneData;

/// The stages of a selection, in their order.
enum class FilterType {
  Unlocked,
  Tutorial,
  PrioritizedByDate,
  ShowProbability,
  CharacterGroupType,
  Shuffle,
  SameCharacters,
  Showable,
  RequiredCharacters,
  FullResult,
};

/// Chooses what a scene shows on one visit. Chance comes from the saved stream "Activities", so the number
/// and order of its draws are part of the save format.
class NActivitiesFilter {
 public:
  struct Activity;
  /// Entries are told apart by identity.
  using Entry = std::shared_ptr<const Activity>;
  using Entries = std::vector<Entry>;

  struct Activity {
    engine::Ref<NActivityData> data;
    /// The entries of those that it brings along, which stay and go with it.
    Entries linkedData;

    bool HasLinkedData() const { return !linkedData.empty(); }
  };

  /// The given activities and the scene's priority ones are forced: they come first, and skip most gates.
  NActivitiesFilter(engine::Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds,
                    bool checkUnlockedItems);

  ActivityList AutomaticFilter(bool onlyLoadOverwrittenActivities);
  /// Merges the forced activities into some that are already chosen, without a draw. One that is both chosen
  /// and given to the constructor is listed as removed too, so that it is made afresh.
  ActivityList Filter(const ActivityList& activitiesData, ActivityList& removedActivities);

 private:
  static Entry EntryOf(engine::Ref<NActivityData> activity);
  static Entries GetActivityWithOverwritten(const Entry& entry);
  static ActivityList DataOf(const Entries& entries);
  /// Appends the entry and its linked ones, but no activity twice.
  static void AppendOnce(Entries& entries, const Entry& entry);

  Entries GetUnlockedActivities() const;
  std::optional<ActivityList> FilterCandidatesByTutorialActivities();
  void FilterCandidatesByPrioritizedActivitiesFromDate();
  void FilterCandidatesByShowProbability();
  void FilterCandidatesByCharacterGroupType();
  void ShuffleCandidates();
  void FilterCandidatesBySameCharacters();
  void FilterCandidatesByShowableCandidates();
  void VerifyRequiredCharacters();

  /// The stages that both pipelines end with.
  ActivityList SettleCompany();
  /// Takes `dropped` out of the candidates, and records the stage.
  void EndStage(FilterType stage, const Entries& dropped = {});

  engine::Ref<NSceneData> sceneData_;
  ActivityIds overwrittenActivitiesIds_;
  Entries overwrittenActivities_;
  std::unordered_map<engine::Ref<GlimCharacter>, Entries> backupCharacterActivities_;
  Entries candidates_;
  Entries removed_;
};
