/*
 * Describes an inventory to the engine and, once loaded, links its items back to it.
 */
#include "economy/inventory/inventory_data.h"

#include "economy/inventory/inventory_item_data.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

const InventoryType InventoryType::None(0, "None");

void InventoryData::Describe(engine::Type<InventoryData>& type) {
  type.Field("id", &InventoryData::id)
      .Field("uniqueID", &InventoryData::uniqueID)
      .Field("dataName", &InventoryData::dataName)
      .Field("inventoryType", &InventoryData::inventoryType)
      .Field("items", &InventoryData::items);
}

void InventoryData::OnLoaded() {
  // Products find their inventory through this link. An item listed in two inventories keeps the
  // one loaded last.
  for (const auto item : items) item->parentInventory = this;
}

}  // namespace Glimmerbark::VeziRivezurev::Inventory
