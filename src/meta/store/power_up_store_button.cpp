/*
 * Shows a pack's title and price and takes a click through to the grant. BuyPowerUp first requires
 * a connection, then Purchase hands the product to the purchase service with two callbacks, of
 * which only the successful one grants the pack.
 */
#include "meta/store/power_up_store_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "foundation/locator/glim.h"
#include "meta/menus/no_internet_ui.h"
#include "meta/store/store_package.h"
#include "monetization/purchases/tool_iap_manager.h"
#include "shell/localization/localization.h"

using Lexiwell::Localization;

void PowerUpStoreButton::Describe(engine::Type<PowerUpStoreButton>& type) {
  type.Field("PowerUpNameText", &PowerUpStoreButton::PowerUpNameText)
      .Field("PowerUpPriceText", &PowerUpStoreButton::PowerUpPriceText)
      .Field("StorePackage", &PowerUpStoreButton::StorePackage)
      .Field("UsingCoins", &PowerUpStoreButton::UsingCoins)
      .Operation("BuyPowerUp", &PowerUpStoreButton::BuyPowerUp);
}

void PowerUpStoreButton::OnStart() {
  // The first OnEnable comes before OnStart and skips the price while this is false, so the first
  // showing starts one ShowPrice routine, not two.
  hasStarted_ = true;
  StartRoutine(ShowPrice());
  // OnEnable has already written the title; this rewrites it whenever localization raises its
  // event.
  Localization::Instance()->Localize.Add(this, &PowerUpStoreButton::ShowTitle);
}

void PowerUpStoreButton::OnEnable() {
  ShowTitle();
  // Closing the store ends the wait for the price.
  if (hasStarted_) StartRoutine(ShowPrice());
}

void PowerUpStoreButton::ShowTitle() {
  PowerUpNameText->text =
      UsingCoins ? std::to_string(StorePackage->CoinsToGive) : Localization::Get(StorePackage->PackageName);
}

// Checks once per frame until the purchase service is ready, then writes the price a single time.
engine::Routine PowerUpStoreButton::ShowPrice() {
  while (!Glim::IAP()->IsInitialized()) co_await engine::NextFrame{};
  PowerUpPriceText->text = Glim::IAP()->GetProductPrice(StorePackage->IAP_Product);
}

void PowerUpStoreButton::BuyPowerUp() {
  NoInternetUI::RequireConnection({this, &PowerUpStoreButton::Purchase});
}

void PowerUpStoreButton::Purchase() {
  Glim::IAP()->PurchaseProduct(StorePackage->IAP_Product, {this, &PowerUpStoreButton::OnPurchaseComplete},
                               {this, &PowerUpStoreButton::OnPurchaseFailed});
}

void PowerUpStoreButton::OnPurchaseComplete(const services::Product*,
                                            const services::PurchaseFailureDescription*) {
  // Both arguments go unused: what is granted comes from the button's own pack.
  StorePackage->BuyPack();
}

void PowerUpStoreButton::OnPurchaseFailed(
    const services::Product*, const services::PurchaseFailureDescription* purchaseFailureDescription) {
  // The description may be null, in which case the message is logged empty.
  engine::LogError("Purchase failed: {}",
                   purchaseFailureDescription ? purchaseFailureDescription->message : "");
}
