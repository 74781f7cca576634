#include "meta/store/store_package.h"

#include "engine/prelude.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/currency/currency_manager.h"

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
    VantorCustom_PUController::PurchasePowerUp(item.PowerUpType, item.Amount);
  }
  VantorFramework::CurrencyManager::Instance()->AddCurrency(CoinsToGive, VantorFramework::CurrencyType::Coins);
}
