#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/rotating_shop/n_store_item_base.h"
#include "engine/scene/component.h"

namespace Glimmerbark::Inventory::UI {
class ItemLogWindowCore;
}

class NItemStoreController;
class NItemStoreControllerBase;

enum class storeOpenOption { fromSellItems, fromInventory };

/// Offers a few of a store's products, drawn at random, each to be bought once. The offers are kept in the
/// preferences until it is opened after the restock time.
class NStoreControllerBase : public engine::Component {
 public:
  /// Null for an empty slot.
  using Slot = std::shared_ptr<NStoreItemBase>;
  using Slots = std::vector<Slot>;

  static void Describe(engine::Type<NStoreControllerBase>& type);

  engine::Ref<NStoreObject> store;
  /// Each offer gets a copy of it, under `itemsHolder`.
  engine::Ref<NItemStoreControllerBase> itemPrefab;
  engine::Ref<engine::RectTransform> itemsHolder;
  /// For derived shops.
  engine::Ref<Glimmerbark::Inventory::UI::ItemLogWindowCore> itemsWindow;

  const Slots& ItemsOnStore() const { return itemsOnStore; }
  std::vector<engine::Ref<ProductObject>> GetInventory() const;
  /// Also true when nothing has been drawn.
  bool IsStoreSoldOut() const;

  virtual std::string StorePref() const;
  virtual int GetPrefsKey() const;

  /// Draws or restores the offers, and shows them.
  virtual void SetUp();
  virtual void SetUpItemsFromPersistentData();
  virtual void SetUpNewItems();
  /// Cuts or pads the list to the store's number of slots, and saves them as unsold if it is to refresh.
  virtual Slots ConfigureEconomyModifiers(Slots storeItems, bool refreshSerializedData);

  virtual void SaveReloadTime(const std::string& dateString);
  virtual bool CanReload() const;
  virtual void StartReloadTimer();
  /// Restocks now. A derived shop that shows a countdown calls it.
  virtual void OnTimeUp();

  virtual std::optional<Slots> GetNewItemsToShow();
  /// One offer for each item that is on sale and that the player can still use.
  virtual Slots GetRandomUniqueItems(const std::vector<engine::Ref<InventoryItemData>>& items);

  /// Reports the purchase and marks the slot. It neither charges nor delivers.
  virtual Slot OnBuyItem(Slot slot);

  // For derived shops.
  virtual void OnInventoryItemSelect(NStoreItemBase&) {}
  virtual void OnItemSelect(NItemStoreController&, storeOpenOption) {}

 protected:
  void OnEnable() override;

  Slots itemsOnStore;

 private:
  std::string SlotKey(int slot) const;
  std::optional<NStoreItemSerializable> ReadRecord(int slot) const;
  void SaveRecord(NStoreItemBase& slot, const NStoreItemSerializable& record) const;
  Slots RestoreSlots(bool listedOnly) const;
  void ShowSlots();
};

/// A shop with preferences of its own, so that several can sell from one store.
class NStoreController : public NStoreControllerBase {
 public:
  static void Describe(engine::Type<NStoreController>& type);

  /// The key of those preferences.
  int storeName = 0;

  int GetPrefsKey() const override { return storeName; }
};
