/*
 * Finds products and services by index, inventory ids, GUID, name or date. The entries and their
 * indexes are parallel lists; the searches work out a position, which `Listing::At` turns into an
 * entry and its index, or into none and -1. Lookups by GUID first find the inventory item, then
 * share the map from inventory ids that is built on first use. `OnLoaded` checks the pairing on
 * which all this rests.
 */
#include "economy/trading/trading_object.h"

#include "economy/inventory/inventory_database.h"
#include "engine/core/errors.h"

using engine::DateTime;
using engine::Guid;
using engine::Ref;

namespace {

/// One of the catalogue's lists beside its indexes.
template <class Entry>
struct Listing {
  // Holds references to the catalogue's lists, so a `Listing` must not outlive the catalogue.
  const std::vector<std::unique_ptr<Entry>>& entries;
  const std::vector<int>& indexes;

  Ref<Entry> At(std::ptrdiff_t position, int* index = nullptr) const {
    // A failed search may arrive as -1 or as the list's size, and both count as not found.
    const bool exists = position >= 0 && position < std::ssize(entries);
    if (index) *index = exists ? indexes.at(position) : -1;
    return exists ? entries[position].get() : nullptr;
  }

  // With indexes {4, 9, 12}, index 9 is at position 1 and gives the second entry. Index 7 is not
  // there, so the search ends at position 3, which is past the last entry and gives none.
  Ref<Entry> WithIndex(int index) const { return At(std::ranges::find(indexes, index) - indexes.begin()); }

  template <class Test>
  Ref<Entry> First(Test test, int* index) const {
    return At(
        std::ranges::find_if(entries, [&](const auto& entry) { return test(*entry); }) - entries.begin(),
        index);
  }

  int IndexOf(const GenericObject& wanted) const {
    int index = -1;
    // Compares addresses, so a copy of an entry is not found even if its contents are equal. Only
    // the index that `First` writes is wanted here.
    First([&](const Entry& entry) { return &entry == &wanted; }, &index);
    return index;
  }

  std::vector<Ref<Entry>> AvailableAt(DateTime date) const {
    std::vector<Ref<Entry>> available;
    for (const auto& entry : entries) {
      // Asks the entry alone; a store's modifiers play no part, unlike in `NStoreObject`.
      if (entry->isAvailable(date)) available.emplace_back(*entry);
    }
    return available;
  }
};

Listing<ProductObject> ProductsOf(const TradingObject& catalogue) {
  return {catalogue.Products, catalogue.indexProducts};
}

Listing<ServiceObject> ServicesOf(const TradingObject& catalogue) {
  return {catalogue.Services, catalogue.indexServices};
}

}  // namespace

void TradingObject::Describe(engine::Type<TradingObject>& type) {
  using Self = TradingObject;
  type.Field("version", &Self::version)
      .Field("Products", &Self::Products)
      .Field("indexProducts", &Self::indexProducts)
      .Field("Services", &Self::Services)
      .Field("indexServices", &Self::indexServices)
      .Field("defualtOldCurrency", &Self::defualtOldCurrency)
      .Field("defualtCurrencies", &Self::defualtCurrencies);
}

void TradingObject::OnLoaded() {
  // With three products and two indexes, the third product could not be reached by index, and
  // finding it by name would throw in `At` when its index is asked for.
  if (Products.size() != indexProducts.size() || Services.size() != indexServices.size())
    throw engine::ContentError(LogName() + ": expected one index for each product and each service");
}

Ref<ProductObject> TradingObject::GetProduct(int index) const { return ProductsOf(*this).WithIndex(index); }

Ref<ServiceObject> TradingObject::GetService(int index) const { return ServicesOf(*this).WithIndex(index); }

Ref<GenericObject> TradingObject::GetEntry(int index, bool isProduct) const {
  if (isProduct) return GetProduct(index);
  return GetService(index);
}

int TradingObject::GetProductIndex(const GenericObject& product) const {
  return ProductsOf(*this).IndexOf(product);
}

int TradingObject::GetServiceIndex(const GenericObject& service) const {
  return ServicesOf(*this).IndexOf(service);
}

void TradingObject::IndexProducts() const {
  for (int position = 0; position < std::ssize(Products); ++position) {
    // The map holds positions, not indexes. When two products share an item, `try_emplace` keeps
    // the first, as a search from the front would. A product without an item is left out.
    if (const auto item = Products[position]->GetInventoryItem())
      idToIndex_.try_emplace({item->parentInventory->ID(), item->id}, position);
  }
  productsIndexed_ = true;
}

Ref<ProductObject> TradingObject::GetProductByInventoryID(int inventoryId, int itemId, int* index) const {
  if (!productsIndexed_) IndexProducts();
  const auto found = idToIndex_.find({inventoryId, itemId});
  return ProductsOf(*this).At(found == idToIndex_.end() ? -1 : found->second, index);
}

Ref<ProductObject> TradingObject::ProductOf(Ref<InventoryItemData> item, int* index) const {
  // Goes through `At` even without an item, so that the caller's `index` becomes -1.
  return item ? GetProductByInventoryID(item->parentInventory->ID(), item->id, index)
              : ProductsOf(*this).At(-1, index);
}

Ref<ProductObject> TradingObject::GetProductByGUID(const Guid& item, int* index) const {
  return ProductOf(InventoryDatabase::GetItemByUniqueID(item), index);
}

Ref<ProductObject> TradingObject::GetProductBySMGUID(const Guid& variable, int* index) const {
  return ProductOf(InventoryDatabase::GetItemBySMVariableID(variable.ToString()), index);
}

Ref<ProductObject> TradingObject::GetProductByName(std::string_view name, int* index) const {
  // A product goes by its item's `dataName`, so one without an item cannot be found by name. A
  // service has a name of its own.
  const auto hasName = [name](ProductObject& product) {
    const auto item = product.GetInventoryItem();
    return item && item->dataName == name;
  };
  return ProductsOf(*this).First(hasName, index);
}

Ref<ServiceObject> TradingObject::GetServiceByName(std::string_view name, int* index) const {
  return ServicesOf(*this).First([name](const ServiceObject& service) { return service.name == name; },
                                 index);
}

std::vector<Ref<ProductObject>> TradingObject::GetAvailableProducts(DateTime date) const {
  return ProductsOf(*this).AvailableAt(date);
}

std::vector<Ref<ServiceObject>> TradingObject::GetAvailableServices(DateTime date) const {
  return ServicesOf(*this).AvailableAt(date);
}

const std::vector<NCurrency>& TradingObject::GetCurrencies(Ref<GenericObject> entry) const {
  return entry ? entry->Currencies() : defualtCurrencies;
}

Guid TradingObject::GetCurrency(int index, bool isProduct) const {
  const auto entry = GetEntry(index, isProduct);
  // The entry's first currency counts only if the entry does not use the default. A missing entry
  // or an empty GUID also leads to the catalogue's first default currency.
  const Guid own = entry && !entry->defaultCurrency ? entry->costCurrencies.at(0).GetGuid() : Guid();
  return own.IsEmpty() ? defualtCurrencies.at(0).GetGuid() : own;
}
