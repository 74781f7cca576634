#pragma once

#include "economy/goods/service_object.h"
#include "economy/inventory/inventory_data.h"
#include "economy/inventory/inventory_item_data.h"

class ProductObject;

/// Shows how a game gives its inventory groups fields of their own.
class CustomInventoryDataExample : public InventoryData {
 public:
  static void Describe(engine::Type<CustomInventoryDataExample>& type);

  bool hasIsNewProperty = false;

  /// Where such a group would check the save variables that mark its items as new.
  void CheckIsNewVariables() {}
};

class ExampleInventoryItemData : public InventoryItemData {};

/// Shows a handler of purchases. A service names it as the class "TestTrade" of the module "Samples".
class TestTrade : public OnTrade {
 public:
  static void Register();

  static void OnBuyProduct(ProductObject& product, NStoreObject& store, const Prices& costs,
                           const std::vector<NCurrency>& currencies);
  static void OnBuyService(ServiceObject& service, NStoreObject& store, const Prices& costs,
                           const std::vector<NCurrency>& currencies);
};
