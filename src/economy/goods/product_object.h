#pragma once

#include "economy/goods/generic_object.h"

/// A catalogue entry whose buyer gets an inventory item.
class ProductObject : public GenericObject {
 public:
  static void Describe(engine::Type<ProductObject>& type);

  ProductObject() = default;
  // Both are free in each of the catalogue's currencies.
  explicit ProductObject(const engine::Guid& item);
  /// Throws unless that inventory has that item.
  ProductObject(int inventoryId, int itemId);

  /// The item's `uniqueID`. Older catalogues leave it empty and give the item's id as `oldID`.
  std::string itemGUID;
  int oldID = 0;
  /// What one unit pays back, in `Currencies`.
  Prices sellAmmounts{0};
  /// Whether the rotating shop offers it to a player who owns some.
  bool isRenewable = false;
  /// Shown in place of the item's name.
  std::string currname;
  // For the authors' tools.
  bool defaultSellCurrency = true;
  int oldSellAmmount = 0;
  std::vector<NCurrency> sellCurrencies;

  engine::Guid ItemGUID() const { return engine::Guid::TryParse(itemGUID).value_or(engine::Guid()); }
  engine::Ref<InventoryItemData> GetInventoryItem();
  /// Its lasting number in the catalogue, or -1.
  int index() const;
  /// The item's id, or -1.
  int inventoryId();
  engine::Ref<Glimmerbark::VeziRivezurev::Inventory::InventoryData> inventoryType();

  // These throw when they need the item and there is none.
  std::string name() { return currname.empty() ? GetInventoryItem()->dataName : currname; }
  engine::Ref<engine::Sprite> sprite() { return GetInventoryItem()->icon; }
  /// False, with nothing changed, when the player owns fewer.
  bool SellItem(int amount);

  // No modifier changes a sale's price.
  int sellAmmount() const;
  void SetSellAmmount(int amount) { sellAmmounts.at(0) = amount; }
  int GetSalePrice(engine::DateTime) const { return sellAmmount(); }
  const Prices& GetSalesPrices(engine::DateTime) const { return sellAmmounts; }

  void InitilizeCurrencies(const NCurrency::Variable* currencyVar) override;
};
