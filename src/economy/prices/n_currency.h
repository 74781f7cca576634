#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/inventory_item_data.h"

namespace Glimmerbark::VeziRivezurev {
class VariableBase;
}

/// What prices are paid in: a save variable, or the amount of an inventory item. One that does not exist
/// reads as 0 and ignores writes.
class NCurrency {
 public:
  using Variable = Glimmerbark::VeziRivezurev::VariableBase;

  static void Describe(engine::Type<NCurrency>& type);

  NCurrency() = default;
  /// Null gives an empty currency.
  explicit NCurrency(const Variable* variable);
  explicit NCurrency(const InventoryItemData& item) : guid(item.uniqueID) {}

  bool variableSelected = false;
  /// The variable's GUID or "Collection:Name", or the item's `uniqueID`.
  std::string guid;

  bool isVariable() const { return variableSelected; }
  bool isInventoryItem() const { return !variableSelected; }
  const std::string& GetGuidString() const { return guid; }
  /// Empty, with a line in the log, when the text is not a GUID.
  engine::Guid GetGuid() const;

  // An item drops the fraction, and clamps its amount.
  double GetValue() const;
  void SetValue(double value) const;
  void AddValue(double value) const;

  // Both are "<none>" for one that does not exist.
  std::string GetName() const;
  std::string GetFullName() const;

  bool Equals(const NCurrency& other) const { return GetHashCode() == other.GetHashCode(); }
  std::int32_t GetHashCode() const;

  /// The position of the last entry that equals this one, or -1.
  int LastIndexIn(const std::vector<NCurrency>& currencies) const;

 private:
  engine::Ref<InventoryItemData> Item() const;

  mutable engine::Guid Nguid_;
};
