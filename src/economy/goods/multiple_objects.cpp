/*
 * Lets a tool edit several catalogue entries as if they were one. `Gather` reads a field from all
 * entries into one shared value and flags a difference, and `Spread` writes a new value back to
 * all of them and lowers the flag. `Compare` does the reading for the fields common to both kinds
 * and keeps the entries for later changes, while the product class adds its own fields.
 */
#include "economy/goods/multiple_objects.h"

#include "economy/inventory/inventory_data.h"

using engine::Ref;

namespace {

// Needs at least one entry, as it compares all with the first. Names "a", "a" and "b" give an
// empty shared value and raise the flag. The flag is only raised here, never lowered.
template <class Entry, class Value>
void Gather(const std::vector<Ref<Entry>>& entries, Value Entry::*field, Value& shared, bool& multiple) {
  const Value& first = *entries.front().*field;
  const bool differ = std::ranges::any_of(entries, [&](Ref<Entry> entry) { return *entry.*field != first; });
  shared = differ ? Value() : first;
  multiple |= differ;
}

template <class Entry, class Value>
void Spread(const std::vector<Ref<Entry>>& entries, Value Entry::*field, const Value& shared,
            bool& multiple) {
  for (const auto entry : entries) *entry.*field = shared;
  multiple = false;
}

int InventoryOf(ProductObject& product) {
  const auto inventory = product.inventoryType();
  return inventory ? inventory->ID() : -1;
}

}  // namespace

void MultipleObjects::Compare(std::vector<Ref<GenericObject>> entries) {
  entries_ = std::move(entries);
  // An empty selection keeps the default values, and later changes then reach no entry.
  if (entries_.empty()) return;
  costAmmounts = entries_.front()->costAmmounts;
  Gather(entries_, &GenericObject::available, available, multiple_available);
  Gather(entries_, &GenericObject::defaultCurrency, defaultCostCurrency, multiple_defaultCostCurrency);
  Gather(entries_, &GenericObject::nameKey, nameKey, multiple_nameKey);
  Gather(entries_, &GenericObject::descriptionKey, descriptionKey, multiple_descriptionKey);
}

void MultipleObjects::ApplyAvailableChanges(bool value) {
  // The assignment inside the call sets the shown value first, and `Spread` then copies that
  // member into each entry. The other Apply methods work the same way.
  Spread(entries_, &GenericObject::available, available = value, multiple_available);
}

void MultipleObjects::ApplyDefaultCostCurrencyChanges(bool value) {
  Spread(entries_, &GenericObject::defaultCurrency, defaultCostCurrency = value,
         multiple_defaultCostCurrency);
}

void MultipleObjects::ApplyNameKeyChanges(const std::string& value) {
  Spread(entries_, &GenericObject::nameKey, nameKey = value, multiple_nameKey);
}

void MultipleObjects::ApplyDescriptionKeyChanges(const std::string& value) {
  Spread(entries_, &GenericObject::descriptionKey, descriptionKey = value, multiple_descriptionKey);
}

MultipleProductObjects::MultipleProductObjects(std::vector<Ref<ProductObject>> edited)
    : products(std::move(edited)) {
  Init();
}

void MultipleProductObjects::Init() {
  Compare({products.begin(), products.end()});
  if (products.empty()) return;
  Gather(products, &ProductObject::isRenewable, isRenewable, multiple_isRenewable);
  Gather(products, &ProductObject::defaultSellCurrency, defaultSellCurrency, multiple_defaultSellCurrency);
  inventory = InventoryOf(*products.front());
  for (const auto product : products) {
    // Looking up the item can also fill in an older product's `itemGUID`, so even comparing
    // products may change them.
    hasError |= !product->GetInventoryItem();
    // A product without an inventory counts as -1, so inventories 3, 3 and -1 show 3 with the flag
    // raised.
    multiple_inventory |= InventoryOf(*product) != inventory;
    // Raised by any product other than the first, even if the prices are equal. Only a lone
    // product shows its sale prices.
    multiple_sellAmmount |= product != products.front();
  }
  sellAmmounts = multiple_sellAmmount ? Prices() : products.front()->sellAmmounts;
}

void MultipleProductObjects::ApplyIsRenewableChanges(bool value) {
  // Goes through `products` because the entries kept by the base class are seen only as
  // `GenericObject`, which lacks this field.
  Spread(products, &ProductObject::isRenewable, isRenewable = value, multiple_isRenewable);
}

void MultipleProductObjects::ApplyDefaultSellCurrencyChanges(bool value) {
  Spread(products, &ProductObject::defaultSellCurrency, defaultSellCurrency = value,
         multiple_defaultSellCurrency);
}

MultipleServiceObjects::MultipleServiceObjects(std::vector<Ref<ServiceObject>> edited)
    : services(std::move(edited)) {
  Init();
}
