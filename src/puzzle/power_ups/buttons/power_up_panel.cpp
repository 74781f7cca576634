/*
 * Fills the row from the controller's active power-ups, then listens to the currency data and
 * redraws all buttons when the Coins balance changes. Changes in other currencies are ignored, as
 * they alter no price shown here.
 */
#include "puzzle/power_ups/buttons/power_up_panel.h"

#include "puzzle/power_ups/power_up_controller.h"
#include "shell/currency/currency_manager.h"

using VantorFramework::CurrencyManager;
using VantorFramework::CurrencyType;

void VantorCustom_PUUIController::Init(VantorCustom_PUController& controller) {
  powerUpController_ = controller;
  CreateButtons(VantorCustom_PUController::ActivePowerUps());
}

void VantorCustom_PUUIController::OnStart() {
  CurrencyManager::Instance()->GetCurrencyData()->OnCurrentCurrencyUpdated.Add(
      this, &VantorCustom_PUUIController::OnCurrencyUpdated);
}

void VantorCustom_PUUIController::OnCurrencyUpdated(int /*amount*/, CurrencyType type) {
  if (type == CurrencyType::Coins) RedrawPanels();
}
