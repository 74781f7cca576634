/*
 * Decides whether a named setting satisfies a calendar rule. The question passes from the whole
 * set to its groups and from each group to its boolean condition: one group that holds is enough,
 * and a group holds if its flag is off or its condition matches.
 */
#include "narrative/calendar/n_date_conditions.h"

#include <algorithm>

using Glimmerbark::VeziRivezurev::PersistentTypeData;

void BoolCondition::Describe(engine::Type<BoolCondition>& type) {
  type.Field("conditionName", &BoolCondition::conditionName).Field("active", &BoolCondition::active);
}

void NBooleanCondition::Describe(engine::Type<NBooleanCondition>& type) {
  type.Field("condition", &NBooleanCondition::condition);
}

bool NBooleanCondition::CompareValue(std::string_view configName, const ObjectCondition::Value& value) const {
  // Leaving here first keeps values of other settings, which may be text that is no boolean, from
  // being converted and throwing.
  if (configName != condition.conditionName) return false;
  // Both sides become booleans before comparing, so a stored 5 equals an `active` of true.
  return PersistentTypeData::Convert(value, typeid(bool)) == ObjectCondition::Value(condition.active);
}

void NDateConditionsGroup::Describe(engine::Type<NDateConditionsGroup>& type) {
  type.Field("conditionFlags", &NDateConditionsGroup::conditionFlags)
      .Field("internalBoolean", &NDateConditionsGroup::internalBoolean);
}

bool NDateConditionsGroup::CompareValue(std::string_view configName,
                                        const ObjectCondition::Value& value) const {
  // With the flag off, the group holds for any name and value, and so does the whole set that
  // contains it.
  return !conditionFlags.Has(internalBoolean.Type()) || internalBoolean.CompareValue(configName, value);
}

void NDateConditions::Describe(engine::Type<NDateConditions>& type) {
  type.Field("groups", &NDateConditions::groups);
}

bool NDateConditions::CompareValue(std::string_view configName, const ObjectCondition::Value& value) const {
  const auto holds = [&](const NDateConditionsGroup& group) { return group.CompareValue(configName, value); };
  // Emptiness is tested separately because `any_of` is false for an empty range.
  return groups.empty() || std::ranges::any_of(groups, holds);
}

std::optional<std::vector<ObjectCondition>> NDateConditions::GetConditions() const {
  if (groups.empty()) return std::nullopt;
  std::vector<ObjectCondition> all;
  // Conditions keep the order of their groups, and repeated ones stay.
  for (const auto& group : groups) std::ranges::copy(group.GetConditions(), std::back_inserter(all));
  return all;
}
