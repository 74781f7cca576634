/*
 * Describes the fields of a scene's gate and decides whether it is open: the lock first, then the
 * items, then the two lists of variables, stopping at the first that fails.
 */
#include "narrative/gates/n_scene_exclusions.h"

#include <algorithm>

void NSceneExclusions::Describe(engine::Type<NSceneExclusions>& type) {
  type.Field("locked", &NSceneExclusions::locked)
      .Field("requiredItems", &NSceneExclusions::requiredItems)
      .Field("requiredSMVariables", &NSceneExclusions::requiredSMVariables)
      .Field("optionalSMVariables", &NSceneExclusions::optionalSMVariables)
      .Field("vipCharacters", &NSceneExclusions::vipCharacters);
}

// An empty `requiredItems` passes. `vipCharacters` has no part in the answer.
bool NSceneExclusions::IsUnlocked() const {
  return !locked && std::ranges::all_of(requiredItems, &NActivityInventoryItem::IsUnlocked) &&
         NActivitySMVariable::AllHold(requiredSMVariables) &&
         NActivitySMVariable::AnyHolds(optionalSMVariables);
}
