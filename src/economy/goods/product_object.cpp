/*
 * Ties a catalogue entry to the inventory item it stands for, and sells that item back. Everything
 * about the item goes through `GetInventoryItem`, which finds it by GUID or, for older entries, by
 * number. A sale takes units from the item and pays through the balance methods of
 * `GenericObject`.
 */
#include "economy/goods/product_object.h"

#include "economy/inventory/inventory_database.h"
#include "economy/trading/trading_manager.h"
#include "engine/core/rounding.h"

namespace {

// The item is found by its id alone and then checked against the inventory, so an item that exists
// elsewhere throws just as a missing one does.
engine::Guid GuidOfItem(int inventoryId, int itemId) {
  const auto item = InventoryDatabase::GetItemByID(itemId);
  if (!item || item->parentInventory->ID() != inventoryId)
    throw std::invalid_argument(fmt::format("The inventory {} has no item {}", inventoryId, itemId));
  return item->UniqueGUID();
}

}  // namespace

void ProductObject::Describe(engine::Type<ProductObject>& type) {
  using Self = ProductObject;
  type.Base<GenericObject>()
      .Field("oldID", &Self::oldID)
      .Field("itemGUID", &Self::itemGUID)
      .Field("defaultSellCurrency", &Self::defaultSellCurrency)
      .Field("oldSellAmmount", &Self::oldSellAmmount)
      .Field("sellCurrencies", &Self::sellCurrencies)
      .Field("sellAmmounts", &Self::sellAmmounts)
      .Field("isRenewable", &Self::isRenewable)
      .Field("currname", &Self::currname);
}

ProductObject::ProductObject(const engine::Guid& item) : itemGUID(item.ToString()) {
  // One zero for each default currency keeps the prices in step with `Currencies`: two currencies
  // give two zeros in both lists.
  costAmmounts = sellAmmounts = Prices(TradingManager::GetDefaultCurrencies().size());
}

ProductObject::ProductObject(int inventoryId, int itemId) : ProductObject(GuidOfItem(inventoryId, itemId)) {}

engine::Ref<InventoryItemData> ProductObject::GetInventoryItem() {
  // `oldID` counts only while `itemGUID` is empty. A text that is no valid GUID is looked up as an
  // empty GUID, without falling back on the number.
  if (!itemGUID.empty()) return InventoryDatabase::GetItemByUniqueID(ItemGUID());
  const auto item = InventoryDatabase::GetItemByID(oldID);
  // Remembers the GUID, so later lookups skip the old number. If nothing was found, the next call
  // tries again.
  if (item) itemGUID = item->uniqueID;
  return item;
}

int ProductObject::index() const { return TradingManager::GetProductIndex(*this); }

int ProductObject::inventoryId() {
  const auto item = GetInventoryItem();
  return item ? item->id : -1;
}

engine::Ref<InventoryData> ProductObject::inventoryType() {
  const auto item = GetInventoryItem();
  return item ? item->parentInventory : nullptr;
}

bool ProductObject::SellItem(int amount) {
  InventoryItemData& item = *GetInventoryItem();
  if (item.GetAmount() < amount) return false;
  item.AddAmount(-amount);
  // Pays in `Currencies`, not `sellCurrencies`, and needs a sale price for each of them. Selling 3
  // of 5 units at 20 leaves 2 and adds 60.
  AddToCurrencyValues(sellAmmounts, amount);
  return true;
}

int ProductObject::sellAmmount() const { return engine::SaturatingCast(sellAmmounts.at(0)); }

void ProductObject::InitilizeCurrencies(const NCurrency::Variable* currencyVar) {
  // The base call must come first, because it sets the list that is copied next.
  GenericObject::InitilizeCurrencies(currencyVar);
  sellCurrencies = costCurrencies;
}
