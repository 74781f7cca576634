#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/guid.h"
#include "foundation/kvx/values/enumeration.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

class InventoryItemData;

class InventoryType : public KVX_Framework::EnumerationOf<InventoryType> {
 public:
  using EnumerationOf::EnumerationOf;

  static const InventoryType None;
  static std::vector<const InventoryType*> Members() { return {&None}; }
};

/// A group of items. Its id, GUID and name are each unique in the database.
class InventoryData : public engine::Asset {
 public:
  static void Describe(engine::Type<InventoryData>& type);

  int id = 0;
  std::string uniqueID;
  std::string dataName;
  InventoryType inventoryType;
  std::vector<engine::Ref<InventoryItemData>> items;

  int ID() const { return id; }
  const std::string& UniqueID() const { return uniqueID; }
  /// Empty when `uniqueID` is not a GUID.
  engine::Guid UniqueGUID() const { return engine::Guid::TryParse(uniqueID).value_or(engine::Guid()); }
  const std::string& DataName() const { return dataName; }
  const std::vector<engine::Ref<InventoryItemData>>& Items() const { return items; }

 private:
  void OnLoaded() override;
};

}  // namespace Glimmerbark::VeziRivezurev::Inventory

using Glimmerbark::VeziRivezurev::Inventory::InventoryData;
