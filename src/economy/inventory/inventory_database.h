#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/inventory_data.h"
#include "economy/inventory/inventory_item_data.h"
#include "foundation/assets/asset_paths.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

struct InventorySystemPaths {
  static inline const ::VeziRivezurev::GlimFetchables::ResourcesAssetPath Database{
      "Inventory", "InventoryDatabase", ".asset"};
};

/// All inventories and their items. A lookup that finds nothing gives none or an empty list, as they all do
/// while the asset is missing. Lookups throw `std::invalid_argument` when something unique is repeated.
class InventoryDatabase final : public engine::Asset {
 public:
  using InventoryList = std::vector<engine::Ref<InventoryData>>;
  using ItemList = std::vector<engine::Ref<InventoryItemData>>;

  static void Describe(engine::Type<InventoryDatabase>& type);

  InventoryList inventories;

  /// None, with an error each time, while it is missing.
  static engine::Ref<InventoryDatabase> AssetInstance();

  static InventoryList Inventories();
  static InventoryList GetAllInventories() { return Inventories(); }
  static engine::Ref<InventoryData> GetInventoryByID(int id);
  static engine::Ref<InventoryData> GetInventoryByUniqueID(std::string_view text);
  static engine::Ref<InventoryData> GetInventoryByUniqueID(const engine::Guid& guid);
  static engine::Ref<InventoryData> GetInventoryByName(const std::string& name);

  static ItemList GetAllItems();
  static engine::Ref<InventoryItemData> GetItemByID(int id);
  static engine::Ref<InventoryItemData> GetItemByUniqueID(std::string_view text);
  static engine::Ref<InventoryItemData> GetItemByUniqueID(const engine::Guid& guid);
  static ItemList GetItemsByName(const std::string& name);
  /// By the GUID of the variable that holds their record.
  static ItemList GetItemsBySMVariableID(std::string_view text);

  // Obsolete: they give the first of what may be several.
  static engine::Ref<InventoryItemData> GetItemByName(const std::string& name);
  static engine::Ref<InventoryItemData> GetItemBySMVariableID(std::string_view text);
};

struct InventoryItemStoredDataInitializator {
  /// Reads every item's record, once the first scene has loaded. One that is damaged does not stop the rest.
  static void Initialize();
};

}  // namespace Glimmerbark::VeziRivezurev::Inventory

using Glimmerbark::VeziRivezurev::Inventory::InventoryDatabase;
