/*
 * Chooses between a rule held in place and one in a shared preset. Tests of a moment and edits of
 * the groups follow `mode`, whereas the window's ends and start are computed for the in-place rule
 * alone.
 */
#include "narrative/calendar/n_date_modifier_reference.h"

using engine::DateTime;

void NDateModifierReference::Describe(engine::Type<NDateModifierReference>& type) {
  using Self = NDateModifierReference;
  type.Field("mode", &Self::mode)
      .Field("modifierInstance", &Self::modifierInstance)
      .Field("modifierPreset", &Self::modifierPreset)
      .Field("extraConditions", &Self::extraConditions)
      .Field("conditions", &Self::conditions);
}

// In preset mode `modifierPreset` must be set, because it is dereferenced here.
void NDateModifierReference::SetModifierGroups(std::vector<NDateModifierGroup> groups) {
  (IsPreset() ? modifierPreset->DateModifier() : modifierInstance).SetGroups(std::move(groups));
}

int NDateModifierReference::GetModifierGroupIndexInRange(DateTime moment) const {
  return modifierInstance.GetModifierGroupIndexInRange(moment);
}

DateTime NDateModifierReference::FindNearestEndDate() const {
  // The maximum date stands in for a preset, so it never lowers a minimum taken over several
  // rules. FindLatestEndDate gives the minimum date, which never raises a maximum.
  return IsPreset() ? DateTime::MaxValue() : modifierInstance.FindNearestEndDate();
}

DateTime NDateModifierReference::FindLatestEndDate() const {
  return IsPreset() ? DateTime::MinValue() : modifierInstance.FindLatestEndDate();
}

DateTime NDateModifierReference::FindStartDate() const {
  return IsPreset() ? DateTime::MinValue() : modifierInstance.GetStartDate();
}
