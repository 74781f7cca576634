/*
 * Turns a scene's forced and unlocked activities into the selection it shows. The constructor
 * settles the forced ones; AutomaticFilter() then makes a whole selection with random stages,
 * while Filter() fits given activities in behind the forced ones without those stages. Unless a
 * tutorial takes over, both end in SettleCompany(). The stages hand their work on through
 * candidates_ and removed_, so their order matters.
 */
#include "narrative/selection/n_activities_filter.h"

#include "engine/core/log.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/selection/selection_state.h"

using engine::Ref;
using State = NSceneController::RuntimeData::State;

NActivitiesFilter::NActivitiesFilter(Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds,
                                     bool checkUnlockedItems)
    : sceneData_(sceneData), overwrittenActivitiesIds_(std::move(overwrittenActivitiesIds)) {
  for (const auto activity : NActivityDatabase::GetActivitiesByIds(overwrittenActivitiesIds_)) {
    // This check covers the ids passed in, not the stored priority ones below.
    if (checkUnlockedItems && !activity->ExclusionDependencies().IsUnlockedBasedOnItems()) continue;
    AppendOnce(overwrittenActivities_, EntryOf(activity));
  }
  for (const auto activity :
       NActivityDatabase::GetActivitiesByIds(sceneData->runtimeData.PriorityActivities())) {
    const auto& rules = activity->ExclusionDependencies();
    if (!rules.IsUnlocked() && rules.PrioritizeWhenAppearDateChange()) continue;
    AppendOnce(overwrittenActivities_, EntryOf(activity));
  }
}

ActivityList NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
  if (sceneData_->activities.empty()) {
    engine::LogError("No Activities to show, make sure the activities are properly loaded the for Scene {}",
                     sceneData_->dataName);
    return {};
  }
  removed_.clear();
  // Starting empty does not mean an empty result: the forced ones come in with
  // ShuffleCandidates().
  candidates_ = onlyLoadOverwrittenActivities ? Entries() : GetUnlockedActivities();
  EndStage(FilterType::Unlocked);
  if (const auto lesson = FilterCandidatesByTutorialActivities()) return *lesson;
  FilterCandidatesByPrioritizedActivitiesFromDate();
  // Luck comes before the grouping, so an activity that fails it neither competes in its group nor
  // becomes a backup.
  FilterCandidatesByShowProbability();
  FilterCandidatesByCharacterGroupType();
  ShuffleCandidates();
  return SettleCompany();
}

ActivityList NActivitiesFilter::Filter(const ActivityList& activitiesData, ActivityList& removedActivities) {
  removed_.clear();
  candidates_ = overwrittenActivities_;
  for (const auto activity : activitiesData) {
    if (!Holds(DataOf(candidates_), activity)) {
      candidates_.push_back(EntryOf(activity));
    } else if (Holds(overwrittenActivitiesIds_, activity->Id())) {
      // Already forced by its id: it is reported as removed although it is also a candidate. One
      // that is there through priority, a link or a repeat is passed over silently.
      removed_.push_back(EntryOf(activity));
    }
  }
  ActivityList chosen = SettleCompany();
  removedActivities = DataOf(removed_);
  return chosen;
}

ActivityList NActivitiesFilter::SettleCompany() {
  FilterCandidatesBySameCharacters();
  FilterCandidatesByShowableCandidates();
  // Comes last, so that it sees which characters the two stages before have left.
  VerifyRequiredCharacters();
  State::SetFilterResult(FilterType::FullResult, candidates_, removed_);
  return DataOf(candidates_);
}

void NActivitiesFilter::EndStage(FilterType stage, const Entries& dropped) {
  // The dropped list is read while candidates_ shrinks, so it must be a separate list.
  for (const Entry& entry : dropped) std::erase(candidates_, entry);
  Append(removed_, dropped);
  State::SetFilterResult(stage, candidates_, dropped);
}

NActivitiesFilter::Entry NActivitiesFilter::EntryOf(Ref<NActivityData> activity) {
  Activity entry{activity};
  for (const auto linked : activity->ExclusionDependencies().OverwrittenActivities()) {
    // Links go one level deep: a linked entry gets no links of its own, which also ends the
    // recursion in AppendOnce().
    entry.linkedData.push_back(std::make_shared<Activity>(Activity{linked}));
  }
  return std::make_shared<Activity>(entry);
}

NActivitiesFilter::Entries NActivitiesFilter::GetActivityWithOverwritten(const Entry& entry) {
  Entries entries{entry};
  Append(entries, entry->linkedData);
  return entries;
}

ActivityList NActivitiesFilter::DataOf(const Entries& entries) {
  ActivityList activities;
  for (const Entry& entry : entries) activities.push_back(entry->data);
  return activities;
}

void NActivitiesFilter::AppendOnce(Entries& entries, const Entry& entry) {
  // Compares the data, since each EntryOf() makes a new pointer. An activity that is present
  // already does not bring in its links again.
  if (Holds(DataOf(entries), entry->data)) return;
  entries.push_back(entry);
  for (const Entry& linked : entry->linkedData) AppendOnce(entries, linked);
}
