/*
 * Compares each new balance with the last one seen, starting from the balance at OnStart, and
 * invokes onGain for a rise.
 */
#include "meta/menus/coin_gain.h"

#include "engine/prelude.h"
#include "shell/currency/currency_manager.h"
#include "shell/windows/menu_window.h"

using VantorFramework::CurrencyManager;

void CoinGain::Describe(engine::Type<CoinGain>& type) { type.Field("onGain", &CoinGain::onGain); }

void CoinGain::OnStart() {
  const auto currencies = CurrencyManager::Instance()->GetCurrencyData();
  coins_ = currencies->CurrentCoins();
  currencies->OnCurrentCurrencyUpdated.Add(this, &CoinGain::OnCurrencyUpdated);
}

void CoinGain::OnCurrencyUpdated() {
  // The balance is stored before the tests, so a rise from 50 to 80 behind a hidden window is not
  // celebrated later.
  const int before = std::exchange(coins_, CurrencyManager::Instance()->GetCurrencyData()->CurrentCoins());
  if (coins_ <= before || !IsActiveAndEnabled()) return;
  if (GetComponentInParent<VantorFramework::MenuWindow>()->IsCanvasActive()) onGain.Invoke();
}
