/*
 * Works out how narrative activities depend on one another: which must come together and which
 * shut others out. `CheckRequiredActivities` walks the requirements recursively and gathers them
 * in a list, and `CheckExcludedActivities` holds a list of required activities against the
 * exclusions. The mark for a recently changed window lives in `NActivitiesAppearDates` under the
 * activity's id. These checks therefore need their activity to be set.
 */
#include "narrative/gates/n_narrative_activity_exclusions.h"

#include "narrative/activities/n_activity_data.h"
#include "narrative/gates/n_activities_appear_dates.h"

void NNarrativeActivityExclusions::Describe(engine::Type<NNarrativeActivityExclusions>& type) {
  using Self = NNarrativeActivityExclusions;
  type.Base<NActivityExclusions>()
      .Field("alwaysShow", &Self::alwaysShow_)
      .Field("showProbability", &Self::showProbability_)
      .Field("prioritizeWhenAppearDateChange", &Self::prioritizeWhenAppearDateChange_)
      .Field("priorityRemoveTrigger", &Self::priorityRemoveTrigger_)
      .Field("appearMode", &Self::appearMode_)
      .Field("tutorialMembers", &Self::tutorialMembers_)
      .Field("overwrittenActivities", &Self::overwrittenActivities_)
      .Field("excludedActivities", &Self::excludedActivities_)
      .Field("requiredActivities", &Self::requiredActivities_)
      .Field("optionalRequiredActivities", &Self::optionalRequiredActivities_);
}

bool NNarrativeActivityExclusions::AppearDateRecentlyChanged() const {
  return NActivitiesAppearDates::GetRecentlyChangedState(ActivityData()->Id());
}

void NNarrativeActivityExclusions::SetAppearDateRecentlyChanged(bool changed) const {
  // Passes true for saving, so a state that really changes is stored at once.
  NActivitiesAppearDates::SetRecentlyChangedState(ActivityData()->Id(), changed, true);
}

std::optional<ActivityList> NNarrativeActivityExclusions::CheckForTutorialMembers() const {
  // The order of the members decides, as the first whose state holds wins. No result means that
  // none held, which is not the same as a member with an empty list.
  const auto member = std::ranges::find_if(tutorialMembers_, &NTutorialActivityMember::GetState);
  return member == tutorialMembers_.end() ? std::nullopt : std::optional(member->activities);
}

bool NNarrativeActivityExclusions::CheckRequiredActivities(const ActivityList& candidates,
                                                           const ActivityList& excludedActivities,
                                                           ActivityList& allRequiredActivities) const {
  // Fails before anything is added. Since this runs at each step of the recursion, an excluded
  // activity fails the chain that needs it.
  if (Holds(excludedActivities, ActivityData())) return false;
  // Added before its requirements are visited, so that a circle ends: if A requires B and B
  // requires A, B finds A already in the list and both join.
  allRequiredActivities.push_back(ActivityData());
  const auto joins = [&](engine::Ref<NActivityData> other) {
    if (Holds(allRequiredActivities, other)) return true;
    if (!Holds(candidates, other)) return false;
    // The recursion works on a copy, so an optional activity that fails halfway leaves none of its
    // chain behind.
    ActivityList chain = allRequiredActivities;
    if (!other->ExclusionDependencies().CheckRequiredActivities(candidates, excludedActivities, chain))
      return false;
    allRequiredActivities = chain;
    return true;
  };
  // The required ones go first and all must join. Of the optional ones, the first that joins is
  // enough and the rest are not tried; one already in the list counts. After false, the list may
  // be partly filled and should not be used.
  return std::ranges::all_of(requiredActivities_, joins) &&
         (!HasOptionalRequiredActivities() || std::ranges::any_of(optionalRequiredActivities_, joins));
}

std::optional<ActivityList> NNarrativeActivityExclusions::CheckExcludedActivities(
    const ActivityList& candidates, const ActivityList& requiredActivities) const {
  // With exclusions 5 and 6 and candidates 6 and 8, the result is 6. If 5 is required there is no
  // result, which tells of a conflict, while an empty list means that no candidate is shut out.
  ActivityList shutOut;
  for (const auto excluded : GetAllExcludedActivitiesRecursively(*ActivityData())) {
    if (Holds(requiredActivities, excluded)) return std::nullopt;
    if (Holds(candidates, excluded)) shutOut.push_back(excluded);
  }
  return shutOut;
}

ActivityList NNarrativeActivityExclusions::GetAllRequiredActivitiesRecursively(
    const NActivityData& activity) {
  return activity.ExclusionDependencies().requiredActivities_;
}

ActivityList NNarrativeActivityExclusions::GetAllExcludedActivitiesRecursively(
    const NActivityData& activity) {
  ActivityList excluded = activity.ExclusionDependencies().excludedActivities_;
  // The exclusions of directly required activities count too, because those activities have to
  // come along with this one.
  for (const auto required : GetAllRequiredActivitiesRecursively(activity)) {
    Append(excluded, required->ExclusionDependencies().excludedActivities_);
  }
  return excluded;
}
