#pragma once

#include <string>
#include <vector>

#include "flowkit/variables/variable_data.h"

namespace Flowkit {
class MenuDialog;
}

/// One option of a store menu.
struct ListContainer {
  static void Describe(engine::Type<ListContainer>& type);

  ListContainer() = default;
  ListContainer(int id, std::string optionText) : itemIds(id), text(std::move(optionText)) {}

  /// The catalogue index of its product or service.
  int itemIds = 0;
  std::string text = "<Name> - <Description>";
  /// The name of the block that it runs.
  std::string block;
  bool hideIfVisited = false;
  Flowkit::BooleanData interactable{{true}};
  Flowkit::BooleanData hideThisOption;
  /// Which of the dialog's option templates, from 1. With 0 the command chooses.
  int dialogPrefab = 0;
  /// Keeps a product in the menu, without a price, once the player has all of it.
  bool showIfUnlocked = false;
  // For the authors' tools.
  std::string description;
  engine::Ref<Flowkit::MenuDialog> setMenuDialog;
};

struct MasterList {
  static void Describe(engine::Type<MasterList>& type);

  std::vector<ListContainer> arrayOptions;

  /// The position of the last option for that catalogue index, or -1.
  int getIndex(int id) const;
  bool containsId(int id) const { return getIndex(id) >= 0; }
};
