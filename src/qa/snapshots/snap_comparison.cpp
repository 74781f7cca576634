/*
 * Works out which saved variables differ between two backup texts and prints the result as JSON.
 * `Between` parses both texts, walks the second and files each changed variable under its
 * collection; `Print` turns the groups into nested arrays. The choice of what to include is stored
 * per variable, and a group's state is worked out from its rows.
 */
#include "qa/snapshots/snap_comparison.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/types/json.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/user_values.h"

namespace {

using engine::Json;
using Glimmerbark::VeziRivezurev::ParseUserValues;
using Glimmerbark::VeziRivezurev::UserVariableBase;

// The reference points into `groups` and holds until the next group is added, so it has to be used
// at once. A new group goes to the end, which orders the groups by their first changed variable.
snapComparison& GroupFor(std::vector<snapComparison>& groups, const std::string& collection) {
  const auto found = std::ranges::find(groups, collection, &snapComparison::collection);
  return found != groups.end() ? *found : groups.emplace_back(snapComparison{collection});
}

Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json AsJson(const varList& variable) {
  return {{"idVar", variable.idVar},
          {"name", variable.name},
          {"val1", TextOrNull(variable.val1)},
          {"val2", TextOrNull(variable.val2)},
          {"overValue", TextOrNull(variable.overValue)},
          {"included", variable.included}};
}

}  // namespace

std::vector<snapComparison> snapComparison::Between(std::string_view first, std::string_view second) {
  const auto State1 = ParseUserValues(first).values;
  const auto State2 = ParseUserValues(second).values;
  std::vector<snapComparison> groups;
  for (const UserVariableBase& entry : State2) {
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(entry.IdVariable());
    if (!variable) continue;
    const auto earlier = std::ranges::find(State1, entry.IdVariable(), &UserVariableBase::IdVariable);
    // A variable that the first save lacks counts as its default. With default "0", a second value
    // of "5" gives a row from "0" to "5", and a second value of "0" gives none.
    const auto before = earlier != State1.end() ? earlier->value : variable->DefaultValue();
    if (before == entry.value) continue;
    // `overValue` stays empty and `included` true, since the row gives neither.
    GroupFor(groups, variable->NameCollection())
        .variables.push_back({entry.IdVariable().ToString(), variable->NameVariable(), before, entry.value});
  }
  return groups;
}

std::string snapComparison::Print(const std::vector<snapComparison>& comparisons) {
  Json groups = Json::array();
  for (const snapComparison& group : comparisons) {
    Json rows = Json::array();
    for (const varList& variable : group.variables) rows.push_back(AsJson(variable));
    groups.push_back(
        {{"collection", group.collection}, {"variables", rows}, {"GroupIncluded", group.GroupIncluded()}});
  }
  return engine::PrintJson(groups);
}

// False for a group without variables.
bool snapComparison::GroupIncluded() const { return std::ranges::any_of(variables, &varList::included); }

void snapComparison::SetGroupIncluded(bool included) {
  for (varList& variable : variables) variable.included = included;
}
