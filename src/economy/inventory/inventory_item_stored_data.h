#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/types/type.h"

namespace Glimmerbark::VeziRivezurev {
class VariableRev;
}

namespace Glimmerbark::VeziRivezurev::Inventory {

class InventoryItemData;

/// What is saved of one item. Each setter writes the whole record at once.
class StoredValues {
 public:
  static void Describe(engine::Type<StoredValues>& type);

  void Initialize(engine::Ref<InventoryItemData> item) { itemData_ = item; }
  void Write() const;

  int Amount() const { return amount_; }
  void SetAmount(int amount);
  /// "MM/dd/yyyy HH:mm:ss", unlike the save's other dates; empty until the amount is first set.
  const std::string& FirstUnlockDate() const { return firstUnlockDate_; }
  void SetFirstUnlockDate(std::string date);
  bool IsRecentlyUnlock() const { return isRecentlyUnlock_; }
  void SetIsRecentlyUnlock(bool recently);

 private:
  engine::Ref<InventoryItemData> itemData_;
  int amount_ = 0;
  std::string firstUnlockDate_;
  bool isRecentlyUnlock_ = false;
};

/// Keeps an item's record as JSON in a text variable of the save. Once it has been read, it is read again
/// whenever the save is wiped or restored.
class InventoryItemStoredData {
 public:
  static void Describe(engine::Type<InventoryItemStoredData>& type);

  static constexpr char SmVariableCollection[] = "InventoryStoredData";

  engine::Ref<InventoryItemData> itemData;
  std::string storedJsonSmVariableID;
  /// For the authors' tools.
  bool hadReadedInRuntime = false;

  const std::string& StoredJsonSmVariableID() const { return storedJsonSmVariableID; }
  std::string StoredJsonSmVariableName() const;
  /// How the save definitions must declare the variable.
  VariableRev GetStoredDataSMVariableForReview() const;

  /// Reads the record if it is absent, and throws if it still is.
  StoredValues& Values();

  void Initialize() { ReadData(); }
  /// Throws `JsonError` for a damaged text. That, or a missing variable id, leaves the record absent.
  void ReadData();
  void WriteData() const;

 private:
  std::optional<StoredValues> values_;
  bool followsTheSave_ = false;
};

}  // namespace Glimmerbark::VeziRivezurev::Inventory
