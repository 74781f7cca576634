/*
 * Grants the power-ups and Coins of a pack and saves at once. The purchase button calls BuyPack
 * after a successful payment.
 */
#include "meta/store/store_package.h"

#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "foundation/save/save_manager.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/currency/currency_manager.h"

using VantorFramework::CurrencyManager;

void PowerUpStoreItem::Describe(engine::Type<PowerUpStoreItem>& type) {
  type.Field("Amount", &PowerUpStoreItem::Amount).Field("PowerUpType", &PowerUpStoreItem::PowerUpType);
}

void StorePackage::Describe(engine::Type<StorePackage>& type) {
  type.Field("IAP_Product", &StorePackage::IAP_Product)
      .Field("PackageName", &StorePackage::PackageName)
      .Field("CoinsToGive", &StorePackage::CoinsToGive)
      .Field("GemsToGive", &StorePackage::GemsToGive)
      .Field("PowerUpsToGive", &StorePackage::PowerUpsToGive);
}

void StorePackage::BuyPack() const {
  for (const PowerUpStoreItem& item : PowerUpsToGive) {
    // Each entry is a call of its own, so a type may be listed twice, and an empty list goes
    // straight on to the Coins.
    VantorCustom_PUController::PurchasePowerUp(item.PowerUpType, item.Amount);
  }
  const auto currencies = CurrencyManager::Instance();
  currencies->AddCurrency(CoinsToGive, VantorFramework::CurrencyType::Coins);

  // What was paid for goes to the disk now.
  currencies->ApplyDelayedUpdates();
  // Both saves come after the grants and the delayed currency updates; moved further up, they
  // would run before the purchase is complete.
  SaveManager::SerializeIfDirty();
  engine::Preferences::Save();
}
