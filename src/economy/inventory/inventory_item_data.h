#pragma once

#include <optional>
#include <string>

#include "economy/inventory/inventory_item_stored_data.h"
#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/guid.h"

namespace engine {
class Sprite;
}

namespace Glimmerbark::VeziRivezurev::Inventory {

class InventoryData;

/// Something that the player can own an amount of. Every change is saved at once.
class InventoryItemData : public engine::Asset {
 public:
  static void Describe(engine::Type<InventoryItemData>& type);

  InventoryItemData() { storedData.itemData = this; }

  /// For the authors' tools.
  int multiplyIDAtCreationBy = 100000;
  /// Unique in the database, as `uniqueID` is. Names may repeat.
  int id = 0;
  int localID = 0;
  std::string uniqueID;
  std::string dataName;
  InventoryItemStoredData storedData;
  /// The variable that held the amount before there were records, if any. Every change sets it to 0.
  std::string amountSmVariableID;
  /// Whether a stored amount of 0 reads as `defaultValue`.
  bool hasDefaultValue = false;
  int defaultValue = 0;
  bool hasUnlimitedAmount = false;
  int topAmount = 1;
  std::string description;
  engine::Ref<engine::Sprite> icon;
  /// Set by the inventory that lists the item.
  engine::Ref<InventoryData> parentInventory;

  /// Raised after every `SetAmount`, with the amount that was stored.
  engine::Event<int> AmountChanged;

  /// Empty when `uniqueID` is not a GUID.
  engine::Guid UniqueGUID() const { return engine::Guid::TryParse(uniqueID).value_or(engine::Guid()); }

  virtual int GetAmount();
  /// Clamped to 0 and the top. The first call stamps the unlock date, whatever the amount.
  virtual void SetAmount(int newAmount);
  /// For this run only. Despite its name, `hasLimitedAmount` lifts the limit when it is true.
  virtual void SetTopAmount(int newTopAmount, bool hasLimitedAmount);
  virtual std::string GetFirstUnlockDate() { return storedData.Values().FirstUnlockDate(); }
  virtual void SetFirstUnlockDate(std::string date) {
    storedData.Values().SetFirstUnlockDate(std::move(date));
  }
  virtual bool GetIsRecentlyUnlock() { return storedData.Values().IsRecentlyUnlock(); }
  virtual void SetIsRecentlyUnlock(bool recently) { storedData.Values().SetIsRecentlyUnlock(recently); }
  virtual bool IsUnlocked() { return GetAmount() != 0; }
  virtual bool IsConsumable() const { return topAmount >= 2 || hasUnlimitedAmount; }

  /// `SetAmount` with the sum, which cannot overflow.
  void AddAmount(int change);

  void InitializeStoredData() { storedData.Initialize(); }
  engine::Guid GetStoredDataSMVariableGUID() const;
  std::string GetStoredDataSMVariableName() const { return storedData.StoredJsonSmVariableName(); }
  /// The declarations of its record's variable and, if it has one, of the older amount's.
  VariableRev GetStoredDataSMVariableForReview(std::optional<VariableRev>& oldAmountVariable) const;

  int OldGetAmount() const;
  void OldSetAmount(int amount) const;

 private:
  /// Gives what is left of `amount` after clamping.
  int StoreClamped(int amount);
};

}  // namespace Glimmerbark::VeziRivezurev::Inventory

using Glimmerbark::VeziRivezurev::Inventory::InventoryItemData;
