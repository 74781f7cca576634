/*
 * Describes the fields of item and price assets, and builds the preference keys and folder paths
 * that go with them.
 */
#include "narrative/authoring/story_items.h"

#include <fmt/format.h>

void NBaseItem::Describe(engine::Type<NBaseItem>& type) {
  type.Field("itemId", &NBaseItem::itemId).Field("inventoryType", &NBaseItem::inventoryType);
}

void NInventoryItem::Describe(engine::Type<NInventoryItem>& type) {
  type.Base<NBaseItem>()
      .Field("consumable", &NInventoryItem::consumable)
      .Field("sellable", &NInventoryItem::sellable)
      .Field("topLimit", &NInventoryItem::topLimit)
      .Field("reStockable", &NInventoryItem::reStockable)
      .Field("baseCost", &NInventoryItem::baseCost);
}

// Has no item base: its `itemId` is a field of its own.
void NEconomyModifer::Describe(engine::Type<NEconomyModifer>& type) {
  type.Field("priceAdditive", &NEconomyModifer::priceAdditive)
      .Field("sellPriceAdditive", &NEconomyModifer::sellPriceAdditive)
      .Field("buyPriceAdditive", &NEconomyModifer::buyPriceAdditive)
      .Field("itemId", &NEconomyModifer::itemId)
      .Field("priceMultiply", &NEconomyModifer::priceMultiply);
}

// Item 7 gives "INVENTORY_ITEM_7". Changing the format would leave records stored under the old
// keys unfound.
std::string NPrefsDefinitions::INVENTORY_ITEM(int itemId) {
  return fmt::format("INVENTORY_ITEM_{0}", itemId);
}

// The folder is named after the enumerator, as in "Assets/NarrativeEngine/Resources/System", so
// renaming an enumerator moves the folder.
std::string NarrativeEnginePaths::ItemsFolder(eInventoryType type) {
  return fmt::format("{}/{}", kResourcesFolder, engine::EnumName(type));
}
