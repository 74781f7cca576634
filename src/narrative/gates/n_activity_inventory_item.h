#pragma once

#include "economy/inventory/required_inventory_item.h"

/// An item of the player's inventory that a rule names.
struct NActivityInventoryItem {
  static void Describe(engine::Type<NActivityInventoryItem>& type) {
    type.Field("itemData", &NActivityInventoryItem::itemData);
  }

  engine::Ref<InventoryItemData> itemData;

  bool IsUnlocked() const { return itemData->IsUnlocked(); }
};

using NActivityRequiredInventoryItem = Glimmerbark::VeziRivezurev::Inventory::RequiredInventoryItem;

struct NActivityConsumableInventoryItem : NActivityInventoryItem {
  static void Describe(engine::Type<NActivityConsumableInventoryItem>& type) {
    type.Base<NActivityInventoryItem>().Field("quantity", &NActivityConsumableInventoryItem::quantity);
  }

  /// For authors only: an activity always takes one.
  int quantity = 0;
};
