/*
 * Decides what a store lists, at what price, and whether it is on sale at a given date. An entry's
 * position in `itemIds` or `servicesIds` also picks its container in the matching modifiers list,
 * so the two must keep the same order. `OwnModifier` searches the store's two levels, and the
 * price, modifier and availability queries turn to the entry itself when it finds none. The
 * overloads by index look the entry up in the catalogue and then do the same.
 */
#include "economy/trading/n_store_object.h"

#include <fmt/format.h>

using engine::DateTime;
using engine::Ref;

namespace {

int PositionOf(const std::vector<int>& indexes, int index) {
  const auto found = std::ranges::find(indexes, index);
  return found == indexes.end() ? -1 : static_cast<int>(found - indexes.begin());
}

}  // namespace

void ModifiersContainer::Describe(engine::Type<ModifiersContainer>& type) {
  type.Field("modifiers", &ModifiersContainer::modifiers);
}

void ModifiersList::Describe(engine::Type<ModifiersList>& type) {
  type.Field("arrayModifiers", &ModifiersList::arrayModifiers);
}

void NStoreObject::Describe(engine::Type<NStoreObject>& type) {
  using Self = NStoreObject;
  // `items_` is left out because `GetAllProducts` can rebuild it from `itemIds`.
  type.Field("idStore", &Self::idStore)
      .Field("storeName", &Self::storeName)
      .Field("storeModifier", &Self::storeModifier)
      .Field("minNumberOfCheapItems", &Self::minNumberOfCheapItems)
      .Field("numberOfShowedItems", &Self::numberOfShowedItems)
      .Field("restockTimeInSeconds", &Self::restockTimeInSeconds)
      .Field("itemIds", &Self::itemIds)
      .Field("servicesIds", &Self::servicesIds)
      .Field("modifiers", &Self::modifiers)
      .Field("servicesModifiers", &Self::servicesModifiers)
      .Field("lastProductIndex", &Self::lastProductIndex)
      .Field("lastServiceIndex", &Self::lastServiceIndex);
}

std::string NStoreObject::StorePrefFor(int key) { return fmt::format("StoreReload_{0}", key); }

std::vector<Ref<ProductObject>> NStoreObject::GetAllProducts() const {
  // The cache counts as full only when each listed index gave a product. If the catalogue lacks
  // one of three, two are kept, the sizes differ, and the list is built again at the next call.
  if (items_.size() == itemIds.size()) return items_;
  items_.clear();
  for (const int index : itemIds) {
    if (const auto product = GetProduct(index)) items_.push_back(product);
  }
  return items_;
}

std::vector<Ref<ServiceObject>> NStoreObject::GetAllServices() const {
  std::vector<Service> services;
  for (const int index : servicesIds) services.push_back(GetService(index));
  return services;
}

std::vector<Ref<InventoryItemData>> NStoreObject::GetAllInventoryItems() const {
  std::vector<Ref<InventoryItemData>> items;
  for (const auto product : GetAllProducts()) {
    if (const auto item = product->GetInventoryItem()) items.push_back(item);
  }
  return items;
}

std::vector<Ref<ProductObject>> NStoreObject::GetUnlockedProducts() const {
  auto products = GetAllProducts();
  // `products` is this call's own list, so erasing from it leaves the cache whole.
  std::erase_if(products, [](Product product) {
    const auto item = product->GetInventoryItem();
    return !item || item->GetAmount() == 0;
  });
  return products;
}

std::vector<Ref<ProductObject>> NStoreObject::GetAvailableProducts(DateTime date) const {
  auto products = GetAllProducts();
  std::erase_if(products, [&](Product product) {
    const auto item = product->GetInventoryItem();
    return !item || item->GetAmount() > 0 || !IsAvailable(*product, date);
  });
  return products;
}

std::vector<Ref<ServiceObject>> NStoreObject::GetAvailableServices(DateTime date) const {
  auto services = GetAllServices();
  // `GetAllServices` keeps a none for each missing service, so the null test has to come before
  // the dereference.
  std::erase_if(services, [&](Service service) { return !service || !IsAvailable(*service, date); });
  return services;
}

int NStoreObject::GetInternalIndex(const GenericObject* entry) const {
  const ModifiersList* vault = entry ? GetVaultOfModifiers(*entry) : nullptr;
  if (!vault) return -1;
  // The vault's address tells which list to search. With `itemIds` {5, 8, 3}, the product of index
  // 8 is at position 1.
  return vault == &modifiers ? PositionOf(itemIds, Catalogue().GetProductIndex(*entry))
                             : PositionOf(servicesIds, Catalogue().GetServiceIndex(*entry));
}

const ModifiersList* NStoreObject::GetVaultOfModifiers(const GenericObject& entry) const {
  // `typeid` compares the exact class, where a `dynamic_cast` would also accept derived ones.
  if (typeid(entry) == typeid(ProductObject)) return &modifiers;
  return typeid(entry) == typeid(ServiceObject) ? &servicesModifiers : nullptr;
}

const std::vector<NEconomyModifier>& NStoreObject::ModifiersFor(const GenericObject& entry) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::vector<NEconomyModifier> kNone;
  const int position = GetInternalIndex(&entry);
  if (position < 0) return kNone;
  const auto& containers = GetVaultOfModifiers(entry)->arrayModifiers;
  // With two entries listed but one container, the entry at position 1 gets the empty list, and
  // the store-wide level is asked next.
  return position < std::ssize(containers) ? containers[position].modifiers : kNone;
}

int NStoreObject::EvaluateModifiers(const GenericObject& entry, DateTime date) const {
  return LastApplying(ModifiersFor(entry), date);
}

const NEconomyModifier* NStoreObject::OwnModifier(const GenericObject& entry, DateTime date) const {
  const NEconomyModifier* forEntry = FindLastApplying(ModifiersFor(entry), date);
  return forEntry ? forEntry : FindLastApplying(storeModifier, date);
}

const NEconomyModifier* NStoreObject::GetModifier(const GenericObject& entry, DateTime date) const {
  const NEconomyModifier* own = OwnModifier(entry, date);
  return own ? own : entry.GetModifier(date);
}

Prices NStoreObject::GetPrice(const GenericObject& entry, DateTime date) const {
  // Levels do not add up: the store's modifier works on the base costs, and the entry's own
  // modifier is not applied on top of it.
  if (const NEconomyModifier* own = OwnModifier(entry, date))
    return own->Available() ? own->GetPrices(entry.costAmmounts) : entry.costAmmounts;
  return entry.isAvailable(date) ? entry.GetPurchasePrices(date) : entry.costAmmounts;
}

bool NStoreObject::IsAvailable(const GenericObject& entry, DateTime date) const {
  // This switch is tested first, so no modifier can put an entry back on sale once it is off.
  if (!entry.available) return false;
  const NEconomyModifier* own = OwnModifier(entry, date);
  // A modifier of the store replaces the entry's own answer for the date, in either direction.
  return own ? own->Available() : entry.isAvailable(date);
}

int NStoreObject::Evaluate(int index, DateTime date, bool isItem) const {
  return EvaluateModifiers(*Catalogue().GetEntry(index, isItem), date);
}

const NEconomyModifier* NStoreObject::GetModifier(int index, DateTime date, bool isItem) const {
  return GetModifier(*Catalogue().GetEntry(index, isItem), date);
}

Prices NStoreObject::getPrice(int index, DateTime date, bool isItem) const {
  return GetPrice(*Catalogue().GetEntry(index, isItem), date);
}

bool NStoreObject::IsAvailable(int index, DateTime date, bool isItem) const {
  return IsAvailable(*Catalogue().GetEntry(index, isItem), date);
}
