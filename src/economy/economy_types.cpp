/*
 * Makes the economy's types known to the engine: inventories and their items, the trading
 * catalogue, and the shop and item log screens. `RegisterGameTypes` calls it with the other
 * folders' functions.
 */
#include "economy/economy_types.h"

#include "economy/goods/multiple_objects.h"
#include "economy/inventory/inventory_authoring.h"
#include "economy/inventory/inventory_database.h"
#include "economy/item_log/item_log_bases.h"
#include "economy/rotating_shop/n_item_store_controller.h"
#include "economy/rotating_shop/n_store_controller.h"
#include "economy/trading/n_store_object.h"

void RegisterEconomyTypes() {
  using engine::Register;
  using namespace Glimmerbark::Inventory::UI;
  using namespace Glimmerbark::VeziRivezurev::Inventory;
  Register<InventoryDatabase>();
  Register<InventoryData>();
  Register<InventoryItemData>();
  Register<InventoryDataCreationInfo>();
  Register<InventoryItemDataCreationInfo>();

  Register<TradingObject>();
  Register<ProductObject>();
  Register<ServiceObject>();
  Register<NStoreObject>();
  // These two are the assets that hold a tool's selection of products or services, not entries of
  // the catalogue.
  Register<MultipleProductObjectsBase>();
  Register<MultipleServiceObjectsBase>();

  Register<NStoreControllerBase>();
  Register<NStoreController>();
  Register<NItemStoreControllerBase>();
  Register<NItemStoreController>();
  Register<ItemLogPageBase>();
  Register<ItemLogWindowCore>();
}
