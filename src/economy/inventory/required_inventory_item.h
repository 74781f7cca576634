#pragma once

#include "economy/inventory/inventory_item_data.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

/// A condition on how much of an item the player owns.
class RequiredInventoryItem {
 public:
  /// `Default` asks only that the item is unlocked.
  enum class Mode { Default, Equals, GreaterThan, SmallerThan };

  static void Describe(engine::Type<RequiredInventoryItem>& type);

  RequiredInventoryItem() = default;
  explicit RequiredInventoryItem(engine::Ref<InventoryItemData> item) : itemData(item) {}

  engine::Ref<InventoryItemData> itemData;
  Mode mode = Mode::Default;
  int quantity = 1;

  engine::Ref<InventoryItemData> ItemData() const { return itemData; }
  Mode ModeType() const { return mode; }
  int Quantity() const { return quantity; }

  /// Throws without an item.
  bool IsMet() const;
};

}  // namespace Glimmerbark::VeziRivezurev::Inventory
