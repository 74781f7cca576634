#pragma once

#include <optional>

#include "economy/goods/product_object.h"

class NStoreControllerBase;

/// What the preferences keep of a slot.
struct NStoreItemSerializable {
  static void Describe(engine::Type<NStoreItemSerializable>& type);

  /// The product's catalogue index.
  int itemId = 0;
  /// Whether it has been bought.
  bool tierUnlocked = false;
  /// The slot's number.
  int prefId = 0;
};

/// One offer of a rotating shop.
class NStoreItemBase {
 public:
  using ItemRef = engine::Ref<InventoryItemData>;

  NStoreItemBase(ItemRef inventoryItem, engine::Ref<GenericObject> entry, const NEconomyModifier* modifier,
                 int index);
  // These take the entry's own modifier of the moment.
  NStoreItemBase(ItemRef inventoryItem, engine::Ref<GenericObject> entry, int index);
  explicit NStoreItemBase(ProductObject& product);
  virtual ~NStoreItemBase() = default;

  engine::Ref<GenericObject> Item() const { return item_; }
  ItemRef InventoryItem() const { return inventoryItem_; }
  /// In the catalogue.
  int Index() const { return index_; }
  const NStoreItemSerializable& SerializedData() const { return serialized_; }
  bool IsBought() const { return serialized_.tierUnlocked; }
  /// What the player owned before `OnBuy` succeeded; until then, what they own.
  int AmountBeforePurchase() const;

  // By the modifier that the slot was made with. They rank the offers; the store decides what is charged.
  double Cost() const;
  Prices Costs() const;

  virtual void SetSerializableData(const NStoreItemSerializable& record) { serialized_ = record; }
  /// Pays and delivers through the shop's store, without marking the slot. False for one that is marked.
  virtual bool OnBuy(NStoreControllerBase& controller, int quantity);
  /// Sells one unit, if the player has one.
  virtual void OnSell();

 private:
  engine::Ref<GenericObject> item_;
  ItemRef inventoryItem_;
  int index_ = -1;
  std::optional<NEconomyModifier> modifier_;
  NStoreItemSerializable serialized_;
  std::optional<int> amountBeforePurchase_;
};
