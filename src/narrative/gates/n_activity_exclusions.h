/*
 * Holds the authored rules of one activity and answers whether they let it appear now. The rule
 * fields are made known through `Describe`, the narrower checks each test one group of them, and
 * `IsUnlocked` combines the groups. The object refers back to its activity, whose id is the key to
 * the appear window. Windows are not stored here, so setting one changes shared saved data and not
 * this object.
 */
#pragma once

#include "narrative/activities/activity_list.h"
#include "narrative/calendar/n_date_modifier.h"
#include "narrative/calendar/n_date_range.h"
#include "narrative/gates/n_activity_inventory_item.h"
#include "narrative/gates/n_activity_sm_variable.h"
#include "narrative/gates/n_time_interval.h"

/// The gates of time, items and save variables that an activity must pass to appear.
class NActivityExclusions {
 public:
  // `WaitForAppearDateSet` keeps the activity locked until a window has been set for it, unless it
  // is unlocked by force.
  enum class AvailabilityMode { Always, WaitForAppearDateSet };

  static void Describe(engine::Type<NActivityExclusions>& type);

  NActivityExclusions() = default;
  explicit NActivityExclusions(engine::Ref<NActivityData> activityData) : activityData_(activityData) {}
  // Virtual because narrative activities derive their own rules from this class.
  virtual ~NActivityExclusions() = default;

  /// By the game clock. An activity that names no blocks of the day is never unlocked, unless by force.
  virtual bool IsUnlocked() const;
  // Depends on the forced list alone; none of the fields below except the activity plays a part.
  bool IsUnlockedByForce() const;
  bool IsUnlockedBasedOnItems() const;
  bool IsUnlockedBasedOnSaveManagerVariables() const;
  bool IsUnlockedByOptionalVariables() const { return NActivitySMVariable::AnyHolds(optionalSMVariables_); }

  bool AppearDateSet() const;
  /// All of time unless one is set.
  NDateRange AppearDateRange() const;
  // Const because the range goes to `NActivitiesAppearDates`. An activity must have been set.
  void SetAppearDateRange(NDateRange range) const;

  engine::Ref<NActivityData> ActivityData() const { return activityData_; }
  void SetActivityData(engine::Ref<NActivityData> activityData) { activityData_ = activityData; }
  bool PrioritizeWhenDateModifierIsInRange() const { return prioritizeWhenDateModifierIsInRange_; }
  NDateModifierReferenceMode DateModifierModeType() const { return dateModifierMode_; }
  engine::Ref<NDateModifierPreset> DateModifierPreset() const { return dateModifierPreset_; }
  const NDateModifier& DateModifier() const { return dateModifier_; }
  const NTimeInterval& TimeInterval() const { return timeInterval_; }
  const NActivitySMVariable::List& RequiredSMVariables() const { return requiredSMVariables_; }
  const NActivitySMVariable::List& OptionalSMVariables() const { return optionalSMVariables_; }
  const std::vector<NActivityConsumableInventoryItem>& ConsumableItems() const { return consumableItems_; }
  const std::vector<NActivityInventoryItem>& ExcludedItems() const { return excludedItems_; }
  const std::vector<NActivityRequiredInventoryItem>& RequiredItems() const { return requiredItems_; }

  bool HasConsumableItems() const { return !consumableItems_.empty(); }
  // Counts consumable items as well as the two lists that `IsUnlockedBasedOnItems` tests.
  bool HasItemsExclusions() const {
    return HasConsumableItems() || !excludedItems_.empty() || !requiredItems_.empty();
  }

 private:
  bool IsOnCalendar(engine::DateTime now) const;
  bool IsInWindow(engine::DateTime now) const;

  // Not among the described fields, so it has to come from the constructor or `SetActivityData`.
  engine::Ref<NActivityData> activityData_;
  // Handed out through its getter; no gate in this class reads it.
  bool prioritizeWhenDateModifierIsInRange_ = false;
  // Says whether the calendar gate reads the preset or the modifier below; the other one is left
  // unread.
  NDateModifierReferenceMode dateModifierMode_ = NDateModifierReferenceMode::Instance;
  engine::Ref<NDateModifierPreset> dateModifierPreset_;
  NDateModifier dateModifier_;
  NTimeInterval timeInterval_;
  AvailabilityMode availabilityMode_ = AvailabilityMode::Always;
  // One condition that fails locks the activity.
  NActivitySMVariable::List requiredSMVariables_;
  // One condition that holds is enough, and an empty list passes.
  NActivitySMVariable::List optionalSMVariables_;
  std::vector<NActivityConsumableInventoryItem> consumableItems_;
  // One unlocked item in this list locks the activity.
  std::vector<NActivityInventoryItem> excludedItems_;
  std::vector<NActivityRequiredInventoryItem> requiredItems_;
};
