#pragma once

#include "engine/core/enum_names.h"

enum class TutorialKeys { None = 0, ClickOpenFurniStore = 5054, FirstFurniDialogue = 5109 };

inline std::vector<engine::EnumMember<TutorialKeys>> ListMembers(TutorialKeys) {
  using enum TutorialKeys;
  return {{None, "None"},
          {ClickOpenFurniStore, "ClickOpenFurniStore"},
          {FirstFurniDialogue, "FirstFurniDialogue"}};
}
