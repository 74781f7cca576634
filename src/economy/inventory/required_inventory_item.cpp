/*
 * Tests the owned amount of one item against a quantity, or only whether the item is unlocked.
 */
#include "economy/inventory/required_inventory_item.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

void RequiredInventoryItem::Describe(engine::Type<RequiredInventoryItem>& type) {
  type.Field("itemData", &RequiredInventoryItem::itemData)
      .Field("mode", &RequiredInventoryItem::mode)
      .Field("quantity", &RequiredInventoryItem::quantity);
}

bool RequiredInventoryItem::IsMet() const {
  switch (mode) {
    case Mode::Equals:
      return itemData->GetAmount() == quantity;
    // Strict, as is the one below: with a quantity of 3, owning 3 fails and owning 4 passes.
    case Mode::GreaterThan:
      return itemData->GetAmount() > quantity;
    case Mode::SmallerThan:
      return itemData->GetAmount() < quantity;
    // `quantity` plays no part here.
    default:
      return itemData->IsUnlocked();
  }
}

}  // namespace Glimmerbark::VeziRivezurev::Inventory
