#pragma once

#include "engine/assets/asset.h"
#include "monetization/purchases/iap_product.h"
#include "puzzle/power_ups/pu_type.h"

struct PowerUpStoreItem {
  static void Describe(engine::Type<PowerUpStoreItem>& type);

  int Amount = 0;
  PUType PowerUpType = PUType::Undo;
};

/// A pack that is sold for money: its product in the platform's store, and what it grants.
class StorePackage : public engine::Asset {
 public:
  static void Describe(engine::Type<StorePackage>& type);

  ::IAP_Product IAP_Product = ::IAP_Product::None;
  /// A text key.
  std::string PackageName;
  int CoinsToGive = 0;
  /// Never granted.
  int GemsToGive = 0;
  std::vector<PowerUpStoreItem> PowerUpsToGive;

  /// Grants it; the payment is over by then.
  void BuyPack() const;
};
