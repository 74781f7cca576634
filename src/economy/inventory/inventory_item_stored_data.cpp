/*
 * Loads an item's record from JSON in a save variable, keeps it in memory, and writes it back
 * whole after each setter. A setter in `StoredValues` reaches the save through its item, whose
 * stored data serializes the record it holds. A record must therefore be linked to its item before
 * a setter is called.
 */
#include "economy/inventory/inventory_item_stored_data.h"

#include "economy/inventory/inventory_item_data.h"
#include "engine/core/log.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

void StoredValues::Describe(engine::Type<StoredValues>& type) {
  type.Field("amount", &StoredValues::amount_)
      .Field("firstUnlockDate", &StoredValues::firstUnlockDate_)
      .Field("isRecentlyUnlock", &StoredValues::isRecentlyUnlock_);
}

// The item writes the record it owns, so setters must be called on the reference from `Values`; on
// a copy they would change the copy and save the original.
void StoredValues::Write() const { itemData_->storedData.WriteData(); }

void StoredValues::SetAmount(int amount) {
  amount_ = amount;
  Write();
}

void StoredValues::SetFirstUnlockDate(std::string date) {
  firstUnlockDate_ = std::move(date);
  Write();
}

void StoredValues::SetIsRecentlyUnlock(bool recently) {
  isRecentlyUnlock_ = recently;
  Write();
}

void InventoryItemStoredData::Describe(engine::Type<InventoryItemStoredData>& type) {
  type.Field("storedJsonSmVariableID", &InventoryItemStoredData::storedJsonSmVariableID)
      .Field("hadReadedInRuntime", &InventoryItemStoredData::hadReadedInRuntime);
}

std::string InventoryItemStoredData::StoredJsonSmVariableName() const {
  return fmt::format("InventoryItemStoredData_{0}", itemData->id);
}

VariableRev InventoryItemStoredData::GetStoredDataSMVariableForReview() const {
  return {StoredJsonSmVariableName(), "{}", TypeData::String,
          SmVariableCollection,       "",   itemData->GetStoredDataSMVariableGUID()};
}

StoredValues& InventoryItemStoredData::Values() {
  if (!values_) ReadData();
  // Still absent after `ReadData` returns means that the variable id is empty, which is only
  // logged there.
  if (!values_)
    throw std::logic_error(fmt::format("the item \"{}\" has no saved record", itemData->dataName));
  return *values_;
}

void InventoryItemStoredData::ReadData() {
  if (storedJsonSmVariableID.empty())
    return engine::LogError("Inventory Item stored data json cloudn't be empty.");
  // `exchange` gives the old flag, so only the first read subscribes. The event calls back into
  // this method, and without the flag each restore would add another subscription.
  if (!std::exchange(followsTheSave_, true))
    SaveManager::OnDeserializeSave().Add(itemData, &InventoryItemData::InitializeStoredData);

  // Dropped before parsing, so that damaged text cannot leave the previous save's values in place.
  values_.reset();
  const auto json =
      SaveManager::GetPersistentVariable(itemData->GetStoredDataSMVariableGUID(), std::string());
  values_ = json.empty() ? StoredValues() : engine::FromJson<StoredValues>(json);
  // The link to the item is not among the described fields, so it has to be set again after every
  // read.
  values_->Initialize(itemData);
}

void InventoryItemStoredData::WriteData() const {
  // With no record in memory nothing is written, so damaged text is not replaced by defaults.
  if (!values_) return;
  SaveManager::SetPersistentVariable(itemData->GetStoredDataSMVariableGUID(), engine::ToJson(*values_));
}

}  // namespace Glimmerbark::VeziRivezurev::Inventory
