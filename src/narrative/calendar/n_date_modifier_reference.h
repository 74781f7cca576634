#pragma once

#include "narrative/calendar/n_date_conditions.h"
#include "narrative/calendar/n_date_modifier.h"

/// A calendar rule that is either written in place or shared, with conditions on named settings.
class NDateModifierReference {
 public:
  static void Describe(engine::Type<NDateModifierReference>& type);

  NDateModifierReferenceMode mode = NDateModifierReferenceMode::Instance;
  NDateModifier modifierInstance;
  engine::Ref<NDateModifierPreset> modifierPreset;
  bool extraConditions = false;
  NDateConditions conditions;

  bool TimeInRange(engine::DateTime moment) const { return InEffect().TimeInRange(moment); }
  engine::DateTime TimeRemaining(engine::DateTime moment) const { return InEffect().TimeRemaining(moment); }
  /// Changes a preset for all that share it.
  void SetModifierGroups(std::vector<NDateModifierGroup> groups);

  // These never look into a preset.
  int GetModifierGroupIndexInRange(engine::DateTime moment) const;
  engine::DateTime FindNearestEndDate() const;
  engine::DateTime FindLatestEndDate() const;
  engine::DateTime FindStartDate() const;

  bool CompareCondition(std::string_view name, const ObjectCondition::Value& value) const {
    return conditions.CompareValue(name, value);
  }
  std::optional<std::vector<ObjectCondition>> GetConditions() const { return conditions.GetConditions(); }

 private:
  bool IsPreset() const { return mode == NDateModifierReferenceMode::Preset; }
  const NDateModifier& InEffect() const {
    return IsPreset() ? modifierPreset->DateModifier() : modifierInstance;
  }
};
