#pragma once

#include "narrative/gates/n_activity_exclusions.h"
#include "narrative/gates/n_tutorial_activity_member.h"

/// When an activity stops counting as recently changed.
enum class ActivityPriorityRemoveTrigger { Appearing = 0, Interaction = 1, DoNotRemove = 10 };
/// Only an `OnlyShowThis` activity can be the wait activity.
enum class ActivityAppearMode { Default, OnlyShowThis };

/// Adds how an unlocked activity competes with the others of its scene.
class NNarrativeActivityExclusions final : public NActivityExclusions {
 public:
  using NActivityExclusions::NActivityExclusions;

  static void Describe(engine::Type<NNarrativeActivityExclusions>& type);

  bool AlwaysShow() const { return alwaysShow_; }
  /// In percent; it counts unless the activity always shows.
  int ShowProbability() const { return showProbability_; }
  bool PrioritizeWhenAppearDateChange() const { return prioritizeWhenAppearDateChange_; }
  ActivityPriorityRemoveTrigger PriorityRemoveTriggerType() const { return priorityRemoveTrigger_; }
  ActivityAppearMode AppearModeType() const { return appearMode_; }
  const std::vector<NTutorialActivityMember>& TutorialMembers() const { return tutorialMembers_; }
  /// Those that it brings along, whatever their own gates say.
  const ActivityList& OverwrittenActivities() const { return overwrittenActivities_; }
  const ActivityList& ExcludedActivities() const { return excludedActivities_; }
  const ActivityList& RequiredActivities() const { return requiredActivities_; }
  /// At least one of these must be there.
  const ActivityList& OptionalRequiredActivities() const { return optionalRequiredActivities_; }

  bool HasTutorialMembers() const { return !tutorialMembers_.empty(); }
  bool HasOverwrittenActivities() const { return !overwrittenActivities_.empty(); }
  bool HasExcludedActivities() const { return !excludedActivities_.empty(); }
  bool HasRequiredActivities() const { return !requiredActivities_.empty(); }
  bool HasOptionalRequiredActivities() const { return !optionalRequiredActivities_.empty(); }
  bool HasActivityExclusions() const { return HasExcludedActivities() || HasRequiredActivities(); }

  bool AppearDateRecentlyChanged() const;
  void SetAppearDateRecentlyChanged(bool changed) const;

  /// The activities of the first member whose step is in its state.
  std::optional<ActivityList> CheckForTutorialMembers() const;

  /// Whether all that it needs, and all that those need, are among the candidates and not excluded. Appends
  /// itself and then them to `allRequiredActivities`.
  bool CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excludedActivities,
                               ActivityList& allRequiredActivities) const;
  /// The candidates that it shuts out; none when it would shut out a required one.
  std::optional<ActivityList> CheckExcludedActivities(const ActivityList& candidates,
                                                      const ActivityList& requiredActivities) const;

  // Both look only one requirement deep.
  static ActivityList GetAllRequiredActivitiesRecursively(const NActivityData& activity);
  static ActivityList GetAllExcludedActivitiesRecursively(const NActivityData& activity);

 private:
  bool alwaysShow_ = true;
  int showProbability_ = 0;
  bool prioritizeWhenAppearDateChange_ = false;
  ActivityPriorityRemoveTrigger priorityRemoveTrigger_ = ActivityPriorityRemoveTrigger::Appearing;
  ActivityAppearMode appearMode_ = ActivityAppearMode::Default;
  std::vector<NTutorialActivityMember> tutorialMembers_;
  ActivityList overwrittenActivities_;
  ActivityList excludedActivities_;
  ActivityList requiredActivities_;
  ActivityList optionalRequiredActivities_;
};
