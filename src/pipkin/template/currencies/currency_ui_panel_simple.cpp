/*
 * Binds an icon and a label to one currency. Both forms of Init end in Activate, which draws the
 * balance at once and, if updateOnChange is set, redraws it on each change.
 */
#include "pipkin/template/currencies/currency_ui_panel_simple.h"

#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"

namespace Pipkin {

void CurrencyUIPanelSimple::Describe(engine::Type<CurrencyUIPanelSimple>& type) {
  using Self = CurrencyUIPanelSimple;
  type.Field("currencyType", &Self::currencyType)
      .Field("updateOnChange", &Self::updateOnChange)
      .Field("useFormattedAmount", &Self::useFormattedAmount)
      .Field("text", &Self::text)
      .Field("icon", &Self::icon)
      .Field("addButton", &Self::addButton);
}

void CurrencyUIPanelSimple::Init() {
  if (!isInitialized_) Init(currencyType);
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
  currencyType = type;
  // GetCurrency reads currencyType, so the type has to be stored first.
  icon->sprite = GetCurrency().Icon();
  isInitialized_ = true;
  Activate();
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool formatted) {
  text->text = formatted ? CurrencyHelper::Format(amount) : std::to_string(amount);
}

void CurrencyUIPanelSimple::Activate() {
  // Dropping the earlier subscription first keeps a repeated Activate, or a switch of currency,
  // from leaving two behind.
  Disable();
  Redraw();
  if (updateOnChange) GetCurrency().OnCurrencyChanged.Add(this, &CurrencyUIPanelSimple::Redraw);
}

void CurrencyUIPanelSimple::Disable() {
  CurrencyController::UnsubscribeGlobalCallback({this, &CurrencyUIPanelSimple::Redraw});
}

}  // namespace Pipkin
