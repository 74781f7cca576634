#pragma once

#include "economy/goods/product_object.h"
#include "economy/goods/service_object.h"
#include "engine/assets/asset.h"

// For the authors' tools, which edit several catalogue entries at once. A value that the entries share is
// shown; one in which they differ is cleared, and its `multiple_` flag set until a new value is applied.

/// What products and services have in common.
class MultipleObjects {
 public:
  bool available = false;
  Prices costAmmounts;
  bool defaultCostCurrency = false;
  std::string nameKey;
  std::string descriptionKey;
  std::vector<int> stores;

  bool multiple_available = false;
  bool multiple_defaultCostCurrency = false;
  bool multiple_nameKey = false;
  bool multiple_descriptionKey = false;
  std::vector<bool> multiple_costAmmounts;
  std::vector<bool> multiple_costCurrencies;

  void ApplyAvailableChanges(bool value);
  void ApplyDefaultCostCurrencyChanges(bool value);
  void ApplyNameKeyChanges(const std::string& value);
  void ApplyDescriptionKeyChanges(const std::string& value);

 protected:
  void Compare(std::vector<engine::Ref<GenericObject>> entries);

 private:
  std::vector<engine::Ref<GenericObject>> entries_;
};

class MultipleProductObjects : public MultipleObjects {
 public:
  explicit MultipleProductObjects(std::vector<engine::Ref<ProductObject>> edited = {});

  std::vector<engine::Ref<ProductObject>> products;
  /// Each product has a list of its own, so two products never share this.
  Prices sellAmmounts;
  bool isRenewable = false;
  bool defaultSellCurrency = false;
  /// The id of the first product's inventory, or -1.
  int inventory = -1;
  /// Some product has no item.
  bool hasError = false;

  bool multiple_inventory = false;
  bool multiple_sellAmmount = false;
  bool multiple_isRenewable = false;
  bool multiple_defaultSellCurrency = false;
  std::vector<bool> multiple_sellCurrencies;

  void Init();
  void ApplyIsRenewableChanges(bool value);
  void ApplyDefaultSellCurrencyChanges(bool value);
};

class MultipleServiceObjects : public MultipleObjects {
 public:
  explicit MultipleServiceObjects(std::vector<engine::Ref<ServiceObject>> edited = {});

  std::vector<engine::Ref<ServiceObject>> services;

  void Init() { Compare({services.begin(), services.end()}); }
};

/// The asset in which a tool shows its selection. The latest one is `instance`.
template <class Selection>
class MultipleObjectsHolder : public engine::Asset {
 public:
  // Each holder sets it as it is made, and it reads as none once that holder's world has gone.
  static inline engine::Ref<MultipleObjectsHolder> instance;

  MultipleObjectsHolder() { instance = this; }

  Selection data;
};

class MultipleProductObjectsBase final : public MultipleObjectsHolder<MultipleProductObjects> {};
class MultipleServiceObjectsBase final : public MultipleObjectsHolder<MultipleServiceObjects> {};
