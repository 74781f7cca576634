#pragma once

#include "puzzle/power_ups/buttons/power_up_panel_base.h"
#include "shell/currency/currency_type.h"

class VantorCustom_PUController;

/// The game's row of power-up buttons. Their prices are in Coins, so it follows the balance.
class VantorCustom_PUUIController : public PowerUpPanelBase {
 public:
  static inline engine::Ref<VantorCustom_PUUIController> instance;

  void Init(VantorCustom_PUController& controller);

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnCurrencyUpdated(int amount, VantorFramework::CurrencyType type);

  engine::Ref<VantorCustom_PUController> powerUpController_;
};
