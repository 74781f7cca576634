#pragma once

#include "narrative/gates/n_activity_inventory_item.h"
#include "narrative/gates/n_activity_sm_variable.h"

class GlimCharacter;

/// When a scene counts as unlocked, and who must be in it.
struct NSceneExclusions {
  static void Describe(engine::Type<NSceneExclusions>& type);

  bool locked = false;
  std::vector<NActivityInventoryItem> requiredItems;
  NActivitySMVariable::List requiredSMVariables;
  NActivitySMVariable::List optionalSMVariables;
  std::vector<engine::Ref<GlimCharacter>> vipCharacters;

  bool IsUnlocked() const;
};
