/*
 * Answers lookups of inventories and items by id, GUID, name and record variable from hash maps
 * built over the database asset. Each getter hands one map's member pointer to `Find`, which
 * checks the asset and the key, has `Built` make that map's index on first use, and copies the
 * entry out. Inventories and items are indexed apart, so a repeated item id makes item lookups
 * throw but not inventory lookups. An index is a snapshot: ids, names and lists that change after
 * it is built do not reach lookups in the same world.
 */
#include "economy/inventory/inventory_database.h"

#include <optional>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/per_world.h"

namespace Glimmerbark::VeziRivezurev::Inventory {

namespace {

using engine::Guid;
using engine::Ref;
using ItemList = InventoryDatabase::ItemList;

template <class Map>
void AddUnique(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& entry) {
  // `emplace` leaves an existing entry alone and gives false, so a repeated key is reported
  // instead of silently hiding one of the two assets.
  if (!map.emplace(key, entry).second)
    throw std::invalid_argument(fmt::format("The inventory database has \"{}\" twice", key));
}

struct InventoryIndex {
  InventoryIndex() {
    for (const auto inventory : InventoryDatabase::Inventories()) {
      // A `uniqueID` that is not a GUID yields the empty GUID, so a second such inventory counts
      // as a repeat and throws.
      AddUnique(byGuid, inventory->UniqueGUID(), inventory);
      AddUnique(byId, inventory->ID(), inventory);
      AddUnique(byName, inventory->DataName(), inventory);
    }
  }

  std::unordered_map<Guid, Ref<InventoryData>> byGuid;
  std::unordered_map<int, Ref<InventoryData>> byId;
  std::unordered_map<std::string, Ref<InventoryData>> byName;
};

struct ItemIndex {
  ItemIndex() {
    for (const auto item : InventoryDatabase::GetAllItems()) {
      AddUnique(byGuid, item->UniqueGUID(), item);
      AddUnique(byId, item->id, item);
      // Names may repeat among items, so each name keeps a list in database order; `FirstOf`
      // relies on that order.
      byName[item->dataName].push_back(item);
      // Items without a record variable all gather under the empty GUID.
      byRecord[item->GetStoredDataSMVariableGUID()].push_back(item);
    }
  }

  std::unordered_map<Guid, Ref<InventoryItemData>> byGuid;
  std::unordered_map<int, Ref<InventoryItemData>> byId;
  std::unordered_map<std::string, ItemList> byName;
  std::unordered_map<Guid, ItemList> byRecord;
};

/// Built on first use from the database of the world that runs.
template <class Index>
const Index& Built() {
  static engine::PerWorld<std::optional<Index>> index;
  // When the constructor throws on a repeated key, the optional stays empty, so the next lookup
  // builds again and throws again.
  if (!*index) index->emplace();
  return **index;
}

// The member pointer selects the index: `&ItemIndex::byId` deduces `ItemIndex`, and only that one
// is built.
template <class Index, class Map>
typename Map::mapped_type Find(Map Index::*member, const std::optional<typename Map::key_type>& key) {
  // The asset is checked before `Built`; otherwise an empty index would be built while the asset
  // is missing and kept after it loads. An absent key comes from text that did not parse as a
  // GUID.
  if (!InventoryDatabase::AssetInstance() || !key) return {};
  const Map& map = Built<Index>().*member;
  const auto found = map.find(*key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

Ref<InventoryItemData> FirstOf(const ItemList& items) { return items.empty() ? nullptr : items.front(); }

}  // namespace

void InventoryDatabase::Describe(engine::Type<InventoryDatabase>& type) {
  type.Field("inventories", &InventoryDatabase::inventories);
}

Ref<InventoryDatabase> InventoryDatabase::AssetInstance() {
  // Reads as none once its world has gone, and then the next world loads its own.
  static Ref<InventoryDatabase> asset;
  const auto& path = InventorySystemPaths::Database;
  // A failed load leaves `asset` none, so each later call tries to load again.
  if (!asset) asset = engine::Assets::Load<InventoryDatabase>(path.AssetPathInResources);
  if (!asset) engine::LogError("{} doesn't exist in {}", path.AssetName, path.AssetFullPath);
  return asset;
}

InventoryDatabase::InventoryList InventoryDatabase::Inventories() {
  const auto asset = AssetInstance();
  return asset ? asset->inventories : InventoryList();
}

Ref<InventoryData> InventoryDatabase::GetInventoryByID(int id) { return Find(&InventoryIndex::byId, id); }

Ref<InventoryData> InventoryDatabase::GetInventoryByUniqueID(std::string_view text) {
  return Find(&InventoryIndex::byGuid, Guid::TryParse(text));
}

Ref<InventoryData> InventoryDatabase::GetInventoryByUniqueID(const Guid& guid) {
  return Find(&InventoryIndex::byGuid, guid);
}

Ref<InventoryData> InventoryDatabase::GetInventoryByName(const std::string& name) {
  return Find(&InventoryIndex::byName, name);
}

// Joins the lists in inventory order. If the first inventory lists Sword and Gem and the second
// another Gem, `GetItemsByName("Gem")` gives both and `GetItemByName("Gem")` the first
// inventory's.
ItemList InventoryDatabase::GetAllItems() {
  ItemList items;
  for (const auto inventory : Inventories()) std::ranges::copy(inventory->Items(), std::back_inserter(items));
  return items;
}

Ref<InventoryItemData> InventoryDatabase::GetItemByID(int id) { return Find(&ItemIndex::byId, id); }

Ref<InventoryItemData> InventoryDatabase::GetItemByUniqueID(std::string_view text) {
  return Find(&ItemIndex::byGuid, Guid::TryParse(text));
}

Ref<InventoryItemData> InventoryDatabase::GetItemByUniqueID(const Guid& guid) {
  return Find(&ItemIndex::byGuid, guid);
}

ItemList InventoryDatabase::GetItemsByName(const std::string& name) { return Find(&ItemIndex::byName, name); }

ItemList InventoryDatabase::GetItemsBySMVariableID(std::string_view text) {
  return Find(&ItemIndex::byRecord, Guid::TryParse(text));
}

Ref<InventoryItemData> InventoryDatabase::GetItemByName(const std::string& name) {
  return FirstOf(GetItemsByName(name));
}

Ref<InventoryItemData> InventoryDatabase::GetItemBySMVariableID(std::string_view text) {
  return FirstOf(GetItemsBySMVariableID(text));
}

void InventoryItemStoredDataInitializator::Initialize() {
  // Reading also subscribes each item that has a variable id to the save's deserialize event, so
  // later restores reach it without a lookup.
  for (const auto item : InventoryDatabase::GetAllItems())
    engine::Guarded(item.Id(), [item] { item->InitializeStoredData(); });
}

}  // namespace Glimmerbark::VeziRivezurev::Inventory
