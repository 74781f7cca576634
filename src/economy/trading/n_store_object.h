#pragma once

#include <string>
#include <vector>

#include "economy/trading/catalogue_lookups.h"

struct ModifiersContainer {
  static void Describe(engine::Type<ModifiersContainer>& type);

  std::vector<NEconomyModifier> modifiers;
};

/// A store's own modifiers for each thing that it sells, in their order. It may stop short.
struct ModifiersList {
  static void Describe(engine::Type<ModifiersList>& type);

  std::vector<ModifiersContainer> arrayModifiers;
};

/// Sells some of the catalogue. Price and availability are decided by the first level at which a modifier
/// applies: the store's for that entry, then the store-wide ones, then the entry's own.
class NStoreObject : public engine::Asset, public CatalogueLookups {
 public:
  static void Describe(engine::Type<NStoreObject>& type);

  explicit NStoreObject(int id = 0) : idStore(id) {}

  int idStore;
  std::string storeName = "NewStore";
  // Catalogue indexes, in the store's order.
  std::vector<int> itemIds;
  std::vector<int> servicesIds;
  std::vector<NEconomyModifier> storeModifier;
  ModifiersList modifiers;
  ModifiersList servicesModifiers;
  // For the rotating shop.
  int minNumberOfCheapItems = 1;
  int numberOfShowedItems = 3;
  int restockTimeInSeconds = 5;
  // For the authors' tools.
  int lastProductIndex = 0;
  int lastServiceIndex = 0;

  /// The preference that holds the restock date of the shop with that key.
  static std::string StorePrefFor(int key);
  std::string StorePref() const { return StorePrefFor(GetPrefsKey()); }
  int GetPrefsKey() const { return idStore; }
  int RestockTimeInSeconds() const { return restockTimeInSeconds; }

  /// Without those that the catalogue lacks.
  std::vector<Product> GetAllProducts() const;
  /// With none in the place of those that the catalogue lacks.
  std::vector<Service> GetAllServices() const;
  std::vector<engine::Ref<InventoryItemData>> GetAllInventoryItems() const;
  std::vector<Product> GetUnlockedProducts() const;
  /// Those on sale of which the player has none.
  std::vector<Product> GetAvailableProducts(engine::DateTime date) const;
  std::vector<Service> GetAvailableServices(engine::DateTime date) const;

  // A class derived from a product or a service is neither to these: they give -1, null and false.
  /// Its position in `itemIds` or `servicesIds`.
  int GetInternalIndex(const GenericObject* entry) const;
  const ModifiersList* GetVaultOfModifiers(const GenericObject& entry) const;
  bool TryBuy(GenericObject& entry, int quantity);

  // The position of the last modifier that applies at that level, or -1.
  int EvaluateModifiers(const GenericObject& entry, engine::DateTime date) const;
  int EvaluateStoreModifier(engine::DateTime date) const { return LastApplying(storeModifier, date); }

  const NEconomyModifier* GetModifier(const GenericObject& entry, engine::DateTime date) const;
  /// A modifier that takes the entry off sale leaves the base costs.
  Prices GetPrice(const GenericObject& entry, engine::DateTime date) const;
  bool IsAvailable(const GenericObject& entry, engine::DateTime date) const;

  // Obsolete: the same by catalogue index. They throw for one that no entry has.
  int Evaluate(int index, engine::DateTime date, bool isItem) const;
  const NEconomyModifier* GetModifier(int index, engine::DateTime date, bool isItem) const;
  Prices getPrice(int index, engine::DateTime date, bool isItem) const;
  bool IsAvailable(int index, engine::DateTime date, bool isItem) const;

  // Each pays the present price and delivers. False, with nothing changed or sent, when the store does not
  // list the entry or any balance is short. Asking `IsAvailable` first is up to the caller.
  bool buyProduct(int index, int quantity);
  bool buyService(int index, int quantity);
  bool buyProduct(const ProductObject& product, int quantity) {
    return buyProduct(product.index(), quantity);
  }
  bool buyService(const ServiceObject& service, int quantity) {
    return buyService(service.index(), quantity);
  }

 private:
  const std::vector<NEconomyModifier>& ModifiersFor(const GenericObject& entry) const;
  /// The modifier of the store's own two levels that decides, or null.
  const NEconomyModifier* OwnModifier(const GenericObject& entry, engine::DateTime date) const;
  void ReportPurchase(ProductObject& product, double price) const;

  mutable std::vector<Product> items_;
};
