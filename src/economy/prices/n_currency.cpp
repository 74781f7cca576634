/*
 * Reads, changes and names an amount that lives either in a save variable or in an inventory item,
 * as `variableSelected` tells. Variables are addressed by the text in `guid`; items are looked up
 * in the database on every call, so no reference to an item is held.
 */
#include "economy/prices/n_currency.h"

#include "economy/inventory/inventory_database.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "foundation/save/save_manager.h"

namespace {

constexpr char kNoName[] = "<none>";

}  // namespace

void NCurrency::Describe(engine::Type<NCurrency>& type) {
  type.Field("variableSelected", &NCurrency::variableSelected).Field("guid", &NCurrency::guid);
}

NCurrency::NCurrency(const Variable* variable)
    : variableSelected(variable != nullptr), guid(variable ? variable->StringIdVariable() : "") {}

engine::Guid NCurrency::GetGuid() const {
  // A parsed GUID is kept, so `guid` should be set before the first call. Text that fails leaves
  // the cache empty and is parsed and logged again each time.
  if (!Nguid_.IsEmpty()) return Nguid_;
  const auto parsed = engine::Guid::TryParse(guid);
  if (!parsed) engine::Log("\"{}\" isn't a GUID", guid);
  return Nguid_ = parsed.value_or(engine::Guid());
}

engine::Ref<InventoryItemData> NCurrency::Item() const {
  return InventoryDatabase::GetItemByUniqueID(GetGuid());
}

double NCurrency::GetValue() const {
  if (isVariable()) return SaveManager::GetPersistentVariable(guid, 0.0);
  const auto item = Item();
  return item ? item->GetAmount() : 0;
}

void NCurrency::SetValue(double value) const {
  if (isVariable()) return SaveManager::SetPersistentVariable(guid, value);
  // The cast saturates before the item clamps: 3000000000 becomes 2147483647, then at most the
  // item's top.
  if (const auto item = Item()) item->SetAmount(engine::SaturatingCast(value));
}

void NCurrency::AddValue(double value) const {
  // For an item the change is truncated, not the sum: with 5 owned, adding -0.5 writes 5 instead
  // of 4.5.
  SetValue(GetValue() + (isVariable() ? value : std::trunc(value)));
}

std::string NCurrency::GetName() const {
  if (isVariable()) {
    const Variable* variable = SaveManager::GetPersistentVariableBase(guid);
    return variable ? variable->NameVariable() : kNoName;
  }
  const auto item = Item();
  return item ? item->dataName : kNoName;
}

std::string NCurrency::GetFullName() const {
  if (isVariable()) {
    const Variable* variable = SaveManager::GetPersistentVariableBase(guid);
    return variable ? variable->FullPath() : kNoName;
  }
  const auto item = Item();
  return item ? item->parentInventory->DataName() + "/" + item->dataName : kNoName;
}

std::int32_t NCurrency::GetHashCode() const {
  const auto ofText = static_cast<std::uint32_t>(std::hash<std::string>{}(guid));
  // The flag shifts the result by one, so a variable and an item with the same text differ.
  // Unsigned arithmetic lets the product wrap without undefined behaviour.
  return static_cast<std::int32_t>(ofText * static_cast<std::uint32_t>(-1521134295) + variableSelected -
                                   1010938059);
}

int NCurrency::LastIndexIn(const std::vector<NCurrency>& currencies) const {
  // The size is cast before subtracting, so an empty list starts at -1, skips the loop and returns
  // -1. With matches at 0 and 2 the result is 2.
  int index = static_cast<int>(currencies.size()) - 1;
  while (index >= 0 && !Equals(currencies[index])) --index;
  return index;
}
