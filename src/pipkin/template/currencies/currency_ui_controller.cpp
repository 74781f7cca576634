/*
 * Keeps the currency panels in step with the balances. Init fills activePanelsUI_ with the scene's
 * own panels, then with pooled ones, and listens to the currencies it is given. After that a
 * balance change reaches RedrawCurrency, which makes, refreshes or retires the panel of that type.
 * A type has a panel while it is in the map, and currenciesToHide_ keeps ActivateCurrency from
 * making a new one for a disabled type.
 */
#include "pipkin/template/currencies/currency_ui_controller.h"

#include "pipkin/pools/pool.h"
#include "pipkin/template/currencies/currency_controller.h"

namespace Pipkin {
namespace {

using Panel = engine::Ref<CurrencyUI>;

bool IsAlwaysDisplayed(CurrencyType type) {
  return CurrencyController::GetCurrency(type).Data().displayAlways;
}

}  // namespace

void CurrencyUIController::StaticPanel::Describe(engine::Type<StaticPanel>& type) {
  type.Field("CurrencyType", &StaticPanel::currencyType).Field("CurrencyPanel", &StaticPanel::CurrencyPanel);
}

void CurrencyUIController::Describe(engine::Type<CurrencyUIController>& type) {
  type.Field("staticPanels", &CurrencyUIController::staticPanels)
      .Field("panelObject", &CurrencyUIController::panelObject)
      .Field("parentTrasnform", &CurrencyUIController::parentTrasnform);
}

void CurrencyUIController::Init(std::span<Currency> currencies) {
  panelPool_ = Pool::Create(panelObject, parentTrasnform);
  for (const auto& [type, panel] : staticPanels) Register(type, panel);
  for (Currency& currency : currencies) {
    const CurrencyType type = currency.GetCurrencyType();
    // A static panel registered above takes the type, so no second one comes from the pool.
    if (!Registered(type) && (currency.Data().displayAlways || currency.Amount() > 0))
      Register(type, TakePanel());
    // Added even when there is no panel, so that a first gain can bring one up.
    currency.OnCurrencyChanged.Add(this, &CurrencyUIController::RedrawCurrency);
  }
}

void CurrencyUIController::OnDestroy() {
  if (panelPool_) PoolManager::DestroyPool(panelPool_);
}

Panel CurrencyUIController::GetCurrencyUI(CurrencyType type) {
  return Registered(type) ? Registered(type) : ActivateCurrency(type);
}

Panel CurrencyUIController::ActivateCurrency(CurrencyType type) {
  const Panel panel = Registered(type);
  if (!panel) return currenciesToHide_.contains(type) ? nullptr : Register(type, TakePanel());
  panel->Redraw();
  if (!IsAlwaysDisplayed(type)) {
    panel->KillDisable();
    panel->ShowImmediately();
  }
  return panel;
}

void CurrencyUIController::ActivateAllExistingCurrencies() {
  for (const Currency& currency : CurrencyController::Currencies()) {
    if (currency.Amount() > 0) ActivateCurrency(currency.GetCurrencyType());
  }
}

void CurrencyUIController::RedrawCurrency(Currency& currency, int) {
  const CurrencyType type = currency.GetCurrencyType();
  const Panel panel = Registered(type);
  if (!panel) {
    ActivateCurrency(type);
    return;
  }
  panel->Redraw();
  // A fall from 5 to 0 goes on to the countdown below, and a gain to 3 before it ends returns here
  // and cancels it.
  if (currency.Amount() != 0 || IsAlwaysDisplayed(type)) return panel->KillDisable();
  // Once the type is erased, the next change finds no panel and goes through ActivateCurrency.
  panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, {this, [this, type] { activePanelsUI_.erase(type); }});
}

void CurrencyUIController::DisableCurrency(CurrencyType type) {
  // Noted before the return below, so that a type without a panel stays without one.
  currenciesToHide_.insert(type);
  const Panel panel = Registered(type);
  if (!panel || IsAlwaysDisplayed(type)) return;
  panel->Clear();
  panel->Hide();
  activePanelsUI_.erase(type);
}

Panel CurrencyUIController::Registered(CurrencyType type) const {
  const auto found = activePanelsUI_.find(type);
  return found == activePanelsUI_.end() ? nullptr : found->second;
}

Panel CurrencyUIController::Register(CurrencyType type, Panel panel) {
  panel->Init(CurrencyController::GetCurrency(type));
  panel->Show();
  return activePanelsUI_[type] = panel;
}

Panel CurrencyUIController::TakePanel() {
  const Panel panel = panelPool_->GetPooledComponent<CurrencyUI>();
  panel->GetTransform().SetAsLastSibling();
  return panel;
}

}  // namespace Pipkin
