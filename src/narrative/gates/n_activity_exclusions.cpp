/*
 * Decides whether an activity may appear at the current game time. `IsUnlocked` first looks for a
 * forced unlock, then requires the calendar, the window, the items and the save variables to
 * agree, in that order. The game time is read once and passed to both time gates, so they judge
 * the same moment. Forced unlocks come from `NActivityExclusionsManager`, and appear windows from
 * `NActivitiesAppearDates` under the activity's id.
 */
#include "narrative/gates/n_activity_exclusions.h"

#include "engine/core/log.h"
#include "foundation/clock/n_time_manager.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/gates/n_activities_appear_dates.h"
#include "narrative/gates/n_activity_exclusions_manager.h"

using engine::DateTime;

void NActivityExclusions::Describe(engine::Type<NActivityExclusions>& type) {
  using Self = NActivityExclusions;
  type.Field("prioritizeWhenDateModifierIsInRange", &Self::prioritizeWhenDateModifierIsInRange_)
      .Field("dateModifierMode", &Self::dateModifierMode_)
      .Field("dateModifierPreset", &Self::dateModifierPreset_)
      .Field("dateModifier", &Self::dateModifier_)
      .Field("timeInterval", &Self::timeInterval_)
      .Field("availabilityMode", &Self::availabilityMode_)
      .Field("requiredSMVariables", &Self::requiredSMVariables_)
      .Field("optionalSMVariables", &Self::optionalSMVariables_)
      .Field("consumableItems", &Self::consumableItems_)
      .Field("excludedItems", &Self::excludedItems_)
      .Field("requiredItems", &Self::requiredItems_);
}

bool NActivityExclusions::IsUnlocked() const {
  // Has to come first: a forced activity skips the gates, and with them the error for a missing
  // preset.
  if (IsUnlockedByForce()) return true;
  const DateTime now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  return IsOnCalendar(now) && IsInWindow(now) && IsUnlockedBasedOnItems() &&
         IsUnlockedBasedOnSaveManagerVariables();
}

bool NActivityExclusions::IsOnCalendar(DateTime now) const {
  // The mode picks the source. `Instance` uses the modifier held here and ignores a preset, even
  // if one is assigned.
  if (dateModifierMode_ == NDateModifierReferenceMode::Instance) return dateModifier_.TimeInRange(now);
  if (dateModifierPreset_) return dateModifierPreset_->TimeInRange(now);
  engine::LogError(
      "The activity {} has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one "
      "or "
      "change the mode to Instance.",
      activityData_ ? activityData_->FullDataName() : "");
  // A missing preset closes the gate instead of opening it.
  return false;
}

bool NActivityExclusions::IsInWindow(DateTime now) const {
  // Without an activity no date counts as set, so this mode then stays shut.
  if (availabilityMode_ == AvailabilityMode::WaitForAppearDateSet && !AppearDateSet()) return false;
  // Rules that belong to no activity have no appear window to look up, and for them an empty list
  // of intervals lets any time pass.
  if (!activityData_) return timeInterval_.intervals.empty() || timeInterval_.TimeInRange(now);
  // Both must hold: with a window from 1 to 10 May, 12 May fails whatever the time of day.
  return AppearDateRange().Contains(now) && timeInterval_.TimeInRange(now);
}

bool NActivityExclusions::IsUnlockedByForce() const {
  return Holds(NActivityExclusionsManager::ForcedToUnlockActivities(), activityData_);
}

bool NActivityExclusions::IsUnlockedBasedOnItems() const {
  // An empty list blocks nothing, but a single excluded item that is unlocked is enough to fail.
  return std::ranges::all_of(requiredItems_, &NActivityRequiredInventoryItem::IsMet) &&
         std::ranges::none_of(excludedItems_, &NActivityInventoryItem::IsUnlocked);
}

bool NActivityExclusions::IsUnlockedBasedOnSaveManagerVariables() const {
  return NActivitySMVariable::AllHold(requiredSMVariables_) && IsUnlockedByOptionalVariables();
}

bool NActivityExclusions::AppearDateSet() const {
  return activityData_ && NActivitiesAppearDates::IsDateSet(activityData_->Id());
}

NDateRange NActivityExclusions::AppearDateRange() const {
  // Needs an activity, which `IsInWindow` makes sure of before it asks for the range.
  return NActivitiesAppearDates::GetDate(activityData_->Id());
}

void NActivityExclusions::SetAppearDateRange(NDateRange range) const {
  // Saves at once, and through `AddDate` also marks the window as recently changed.
  NActivitiesAppearDates::AddDate(activityData_->Id(), range, true);
}
