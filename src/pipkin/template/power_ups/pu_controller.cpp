/*
 * Uses, sells and stores power-ups by type. The static methods look up a behavior in the running
 * world's set, and each change of a count passes through SetPowerUpAmount, which writes the save
 * entry, requests a save and redraws the buttons. Init fills that set and the UI handle, so it has
 * to come before them.
 */
#include "pipkin/template/power_ups/pu_controller.h"

#include "engine/audio/audio_clip.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/template/currencies/currency_controller.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/template/store/ui_store.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/power_ups/pu_behavior.h"

namespace Pipkin {

void PUController::Describe(engine::Type<PUController>& type) {
  type.Field("database", &PUController::database_)
      .Field("activateSound", &PUController::activateSound_)
      .Field("behaviorsContainer", &PUController::behaviorsContainer_);
}

void PUController::Init() {
  instance_ = this;
  behaviorsContainer_ = world_->powerUps.Create(*database_);
  powerUpsUIController_ = UIController::GetPage<UIGame>()->PowerUpsUIController();
  powerUpsUIController_->Init(*this);
}

bool PUController::UsePowerUp(PUType type) {
  const auto behavior = world_->powerUps.Find(type);
  // Activate runs only for a behavior that exists and is idle, and only its success costs one. The
  // count is not tested here; the button tests it before calling.
  if (!behavior || behavior->IsBusy() || !behavior->Activate()) return false;
  AudioController::PlaySound(instance_->activateSound_, 0.45F);
  AddPowerUp(type, -1);
  powerUpsUIController_->OnPowerUpUsed(*behavior);
  OnPowerUpUsed.Invoke(type);
  return true;
}

bool PUController::PurchasePowerUp(PUType type) {
  const auto behavior = world_->powerUps.Find(type);
  if (!behavior) return false;
  const PUSettings& settings = behavior->Settings();
  if (!settings.HasEnoughCurrency()) {
    UIController::ShowPage<UIStore>();
    return false;
  }
  // The price is for the whole pack: at price 100 and purchaseAmount 3, a count of 2 becomes 5 for
  // 100.
  CurrencyController::Substract(settings.currencyType, settings.price);
  AddPowerUp(type, settings.purchaseAmount);
  return true;
}

// The amount is a difference and may be negative: a use passes -1, so 3 becomes 2.
void PUController::AddPowerUp(PUType type, int amount) {
  if (const auto behavior = world_->powerUps.Find(type))
    SetPowerUpAmount(type, behavior->Settings().save->Amount + amount);
}

void PUController::SetPowerUpAmount(PUType type, int amount) {
  const auto behavior = world_->powerUps.Find(type);
  if (!behavior) return;
  behavior->Settings().save->Amount = amount;
  SaveController::MarkAsSaveIsRequired();
  powerUpsUIController_->RedrawPanels();
}

void PUController::SetEveryAmount(int amount) {
  for (const auto behavior : ActivePowerUps()) SetPowerUpAmount(behavior->Settings().type, amount);
}

}  // namespace Pipkin
