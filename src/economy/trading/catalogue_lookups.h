#pragma once

#include "economy/trading/trading_manager.h"

/// The part of `NStoreObject` that only asks the catalogue, whatever the store sells. An index is the
/// catalogue's.
class CatalogueLookups {
 public:
  using Product = engine::Ref<ProductObject>;
  using Service = engine::Ref<ServiceObject>;

  static Product GetProduct(int index) { return Catalogue().GetProduct(index); }
  static Service GetService(int index) { return Catalogue().GetService(index); }
  static int GetIndexOfProduct(const ProductObject& product) { return product.index(); }
  static int GetIndexOfService(const ServiceObject& service) { return service.index(); }

  static engine::Ref<InventoryItemData> GetInventoryItem(Product product);
  static engine::Ref<InventoryItemData> GetInventoryItem(int index) {
    return GetInventoryItem(GetProduct(index));
  }
  /// The id of the item's inventory, or -1.
  static int GetInventoryType(Product product);
  static int GetInventoryType(int index) { return GetInventoryType(GetProduct(index)); }

  static Product GetProductByInventoryItem(const InventoryItemData& item) {
    return Catalogue().GetProductByGUID(item.UniqueGUID());
  }
  /// Logs an error for a text that is not a GUID.
  static Product GetProductByGUID(std::string_view text, int& index);
  static Product GetProductByGUID(const engine::Guid& item, int& index) {
    return Catalogue().GetProductByGUID(item, &index);
  }
  static Product GetProductByInventoryID(int inventoryId, int itemId, int& index) {
    return Catalogue().GetProductByInventoryID(inventoryId, itemId, &index);
  }
  static Product GetProductBySMGUID(const engine::Guid& variable) {
    return Catalogue().GetProductBySMGUID(variable);
  }
  static Product GetProductByName(std::string_view name) { return Catalogue().GetProductByName(name); }
  static Service GetServiceByName(std::string_view name) { return Catalogue().GetServiceByName(name); }

 protected:
  /// Throws while it is missing.
  static TradingObject& Catalogue() { return *TradingManager::tradingObject(); }
};
