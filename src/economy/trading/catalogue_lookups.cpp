/*
 * Answers catalogue questions where the product, its item or a readable GUID may be missing,
 * giving none or -1.
 */
#include "economy/trading/catalogue_lookups.h"

#include "economy/inventory/inventory_data.h"
#include "engine/core/log.h"

engine::Ref<InventoryItemData> CatalogueLookups::GetInventoryItem(Product product) {
  return product ? product->GetInventoryItem() : nullptr;
}

int CatalogueLookups::GetInventoryType(Product product) {
  const auto item = GetInventoryItem(product);
  return item ? item->parentInventory->ID() : -1;
}

CatalogueLookups::Product CatalogueLookups::GetProductByGUID(std::string_view text, int& index) {
  // Both paths set `index`, so a caller may read it whether or not the text parses.
  if (const auto guid = engine::Guid::TryParse(text)) return GetProductByGUID(*guid, index);
  engine::LogError("The ItemId is not a valid Guid");
  index = -1;
  return nullptr;
}
