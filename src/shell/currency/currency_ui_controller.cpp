/*
 * Shows the stored amount of one currency in a label, at the start and again after each write that
 * CurrencyData reports. The CurrencyManager instance must exist by the time this component starts.
 */
#include "shell/currency/currency_ui_controller.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "shell/currency/currency_manager.h"

using VantorFramework::CurrencyManager;
using VantorFramework::CurrencyType;

void CurrencyUIController::Describe(engine::Type<CurrencyUIController>& type) {
  type.Field("_CurrencyText", &CurrencyUIController::currencyText_)
      .Field("_CurrencyType", &CurrencyUIController::currencyType_);
}

void CurrencyUIController::OnStart() {
  const auto data = CurrencyManager::Instance()->GetCurrencyData();
  data->OnCurrentCurrencyUpdated.Add(this, &CurrencyUIController::UpdateCoinsText);
  // The 0 is never displayed, as the amount is read from the data.
  UpdateCoinsText(0, currencyType_);
}

int CurrencyUIController::GetCurrentCurrency() const {
  return CurrencyManager::Instance()->GetCurrencyData()->GetCurrentCurrency(currencyType_);
}

// Writes of other currencies arrive here too, and merely set the same number again.
void CurrencyUIController::UpdateCoinsText(int, CurrencyType) {
  currencyText_->text = std::to_string(GetCurrentCurrency());
}
