/*
 * Writes the price on the badge and switches its three containers so that at most one is active.
 * `SetPrice` has to come before `EnableContainers`, which compares the stored price with the
 * player's Coins and is not run again when either changes.
 */
#include "meta/ads/power_up_price_button.h"

#include "engine/text/label.h"
#include "shell/currency/currency_manager.h"

using namespace VantorFramework;

void PowerUpPriceButton::Describe(engine::Type<PowerUpPriceButton>& type) {
  type.Field("PriceContainer", &PowerUpPriceButton::priceContainer_)
      .Field("ADContainer", &PowerUpPriceButton::adContainer_)
      .Field("AmountContainer", &PowerUpPriceButton::amountContainer_)
      .Field("CoinsPriceText", &PowerUpPriceButton::coinsPriceText_);
}

void PowerUpPriceButton::SetPrice(int price) {
  price_ = price;
  coinsPriceText_->text = std::to_string(price);
}

void PowerUpPriceButton::EnableContainers(bool enabled, int amount) {
  // With none held and a price of 100, a player with 150 Coins sees the price, and one with 80
  // sees the video's mark.
  const bool mustPay = enabled && amount <= 0;
  const bool canPay = mustPay && CurrencyManager::Instance()->HasEnoughCurrency(price_, CurrencyType::Coins);
  amountContainer_->SetActive(enabled && amount > 0);
  priceContainer_->SetActive(canPay);
  adContainer_->SetActive(mustPay && !canPay);
}
