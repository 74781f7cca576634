/*
 * Keeps an item's amount within its limits and stores it through the item's saved record.
 * `AddAmount` goes through `SetAmount`, and that and `SetTopAmount` both end in `StoreClamped`,
 * which saves the clamped amount and zeroes the older variable. `GetAmount` reads only the record,
 * never the older variable.
 */
#include "economy/inventory/inventory_item_data.h"

#include "economy/inventory/inventory_data.h"
#include "engine/core/rounding.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

void InventoryItemData::Describe(engine::Type<InventoryItemData>& type) {
  using Self = InventoryItemData;
  type.Field("multiplyIDAtCreationBy", &Self::multiplyIDAtCreationBy)
      .Field("id", &Self::id)
      .Field("localID", &Self::localID)
      .Field("uniqueID", &Self::uniqueID)
      .Field("dataName", &Self::dataName)
      .Field("storedData", &Self::storedData)
      .Field("amountSmVariableID", &Self::amountSmVariableID)
      .Field("hasDefaultValue", &Self::hasDefaultValue)
      .Field("defaultValue", &Self::defaultValue)
      .Field("hasUnlimitedAmount", &Self::hasUnlimitedAmount)
      .Field("topAmount", &Self::topAmount)
      .Field("description", &Self::description)
      .Field("icon", &Self::icon)
      .Field("parentInventory", &Self::parentInventory);
}

int InventoryItemData::GetAmount() {
  const int amount = storedData.Values().Amount();
  // The default is not saved until the amount changes: with 0 stored and a default of 5,
  // `AddAmount(2)` stores 7 if the top allows it.
  return amount == 0 && hasDefaultValue ? defaultValue : amount;
}

void InventoryItemData::SetAmount(int newAmount) {
  StoredValues& record = storedData.Values();
  // Only an empty date is stamped, so later changes keep the first one. The invariant culture
  // keeps the text independent of the device's language.
  if (record.FirstUnlockDate().empty())
    record.SetFirstUnlockDate(
        TimeManager::NTimeManager::CurrentTime().ToString(engine::Culture::Invariant()));
  // The amount is stored before the event, so listeners that call `GetAmount` see the new state.
  // With a top of 10, `SetAmount(15)` raises 10.
  AmountChanged.Invoke(StoreClamped(newAmount));
}

void InventoryItemData::AddAmount(int change) {
  // The sum is made in double, which holds any sum of two ints exactly: 2147483647 + 1 saturates
  // to 2147483647 instead of wrapping.
  SetAmount(engine::SaturatingCast(double(GetAmount()) + change));
}

void InventoryItemData::SetTopAmount(int newTopAmount, bool hasLimitedAmount) {
  hasUnlimitedAmount = hasLimitedAmount;
  topAmount = newTopAmount;
  // Takes the raw stored amount, not `GetAmount`, so a default is not written as if it were owned.
  // With 8 stored, a new top of 3 saves 3.
  StoreClamped(storedData.Values().Amount());
}

int InventoryItemData::StoreClamped(int amount) {
  // The outer `max` comes last, so a negative amount or top still stores 0; an unlimited item
  // skips only the top.
  const int clamped = std::max(0, hasUnlimitedAmount ? amount : std::min(amount, topAmount));
  storedData.Values().SetAmount(clamped);
  OldSetAmount(0);
  return clamped;
}

engine::Guid InventoryItemData::GetStoredDataSMVariableGUID() const {
  const std::string& text = storedData.StoredJsonSmVariableID();
  return text.empty() ? engine::Guid() : engine::Guid::Parse(text);
}

VariableRev InventoryItemData::GetStoredDataSMVariableForReview(
    std::optional<VariableRev>& oldAmountVariable) const {
  // Clears what the caller passed in, so an item without an older variable gives none.
  oldAmountVariable.reset();
  if (!amountSmVariableID.empty()) {
    const std::string& inventory = parentInventory->DataName();
    oldAmountVariable.emplace(inventory + "_" + dataName, "0", TypeData::Int, inventory, description,
                              engine::Guid::Parse(amountSmVariableID));
  }
  return storedData.GetStoredDataSMVariableForReview();
}

int InventoryItemData::OldGetAmount() const {
  return amountSmVariableID.empty() ? 0 : SaveManager::GetPersistentVariable(amountSmVariableID, 0);
}

void InventoryItemData::OldSetAmount(int amount) const {
  if (!amountSmVariableID.empty()) SaveManager::SetPersistentVariable(amountSmVariableID, amount);
}

}  // namespace Glimmerbark::VeziRivezurev::Inventory
