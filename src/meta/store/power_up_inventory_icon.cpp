/*
 * Writes the held amount of Coins or of one power-up into a label, each time SetData is called.
 */
#include "meta/store/power_up_inventory_icon.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/currency/currency_manager.h"

void PowerUpInventoryIcon::Describe(engine::Type<PowerUpInventoryIcon>& type) {
  type.Field("AmountText", &PowerUpInventoryIcon::AmountText)
      .Field("PowerUpType", &PowerUpInventoryIcon::PowerUpType)
      .Field("Coins", &PowerUpInventoryIcon::Coins);
}

// The text does not follow the balance by itself; PowerUpStoreUI calls this again for its icons.
// With Coins set, PowerUpType is ignored.
void PowerUpInventoryIcon::SetData() {
  const int amount = Coins ? VantorFramework::CurrencyManager::Instance()->GetCurrencyData()->CurrentCoins()
                           : VantorCustom_PUController::GetPowerUpAmount(PowerUpType);
  AmountText->text = fmt::format("x{}", amount);
}
