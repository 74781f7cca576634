#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/goods/product_object.h"
#include "economy/goods/service_object.h"
#include "engine/assets/asset.h"

/// The catalogue of all that can be bought. Stores, flowcharts and saves name an entry by its *index*: a
/// lasting number, which is not its position in the list. A lookup that finds nothing gives none, or -1.
class TradingObject final : public engine::Asset {
 public:
  static void Describe(engine::Type<TradingObject>& type);

  int version = 1;
  std::vector<std::unique_ptr<ProductObject>> Products;
  /// The index of each product, in their order.
  std::vector<int> indexProducts;
  std::vector<std::unique_ptr<ServiceObject>> Services;
  std::vector<int> indexServices;
  std::vector<NCurrency> defualtCurrencies;
  /// Of older catalogues; nothing reads it.
  std::string defualtOldCurrency;

  engine::Ref<ProductObject> GetProduct(int index) const;
  engine::Ref<ServiceObject> GetService(int index) const;
  /// The product or the service.
  engine::Ref<GenericObject> GetEntry(int index, bool isProduct) const;
  int GetProductIndex(const GenericObject& product) const;
  int GetServiceIndex(const GenericObject& service) const;

  // These also give the entry's index when `index` is not null.
  engine::Ref<ProductObject> GetProductByInventoryID(int inventoryId, int itemId, int* index = nullptr) const;
  engine::Ref<ProductObject> GetProductByGUID(const engine::Guid& item, int* index = nullptr) const;
  /// By the variable that holds the item's record.
  engine::Ref<ProductObject> GetProductBySMGUID(const engine::Guid& variable, int* index = nullptr) const;
  /// By the item's name.
  engine::Ref<ProductObject> GetProductByName(std::string_view name, int* index = nullptr) const;
  engine::Ref<ServiceObject> GetServiceByName(std::string_view name, int* index = nullptr) const;

  std::vector<engine::Ref<ProductObject>> GetAvailableProducts(engine::DateTime date) const;
  std::vector<engine::Ref<ServiceObject>> GetAvailableServices(engine::DateTime date) const;

  const std::string& defualtCurrency() const { return defualtCurrencies.at(0).GetGuidString(); }
  /// The last position in `defualtCurrencies` of that currency, item or variable.
  template <class Currency>
  int findCurrency(const Currency& wanted) const {
    return NCurrency(wanted).LastIndexIn(defualtCurrencies);
  }
  // Without an entry, the default ones.
  const std::vector<NCurrency>& GetCurrencies(engine::Ref<GenericObject> entry) const;
  const std::vector<NCurrency>& GetCurrencies(int index, bool isProduct) const {
    return GetCurrencies(GetEntry(index, isProduct));
  }

  static Prices GetPrice(const NStoreObject& store, const GenericObject& entry, engine::DateTime date) {
    return entry.GetPurchasePrices(store, date);
  }
  static Prices GetPrice(const GenericObject& entry, engine::DateTime date) {
    return entry.GetPurchasePrices(date);
  }

  // Obsolete. The prices throw for an index that no entry has.
  Prices GetProductPrice(int index, engine::DateTime date) const {
    return GetPrice(*GetProduct(index), date);
  }
  Prices GetServicePrice(int index, engine::DateTime date) const {
    return GetPrice(*GetService(index), date);
  }
  engine::Guid GetCurrency(int index, bool isProduct) const;

 private:
  void OnLoaded() override;
  void IndexProducts() const;
  engine::Ref<ProductObject> ProductOf(engine::Ref<InventoryItemData> item, int* index) const;

  /// From the ids of an inventory and an item to a position in `Products`.
  mutable std::map<std::pair<int, int>, int> idToIndex_;
  mutable bool productsIndexed_ = false;
};
