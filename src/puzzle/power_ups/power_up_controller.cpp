/*
 * Every count goes to the save store under one key and the type's enum name, and is read back from
 * there, so this class holds no count of its own. `Init` fills the set of behaviours and then
 * hands itself to the UI controller. A use passes from the behaviour to the sound, the store,
 * analytics and the buttons, and last to the `OnPowerUpUsed` listeners, who can already read the
 * new count.
 */
#include "puzzle/power_ups/power_up_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "foundation/save/save_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "puzzle/power_ups/pu_behavior.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"
#include "shell/framework/string_extentions.h"

using namespace engine;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

// What a type reads as until a count is first stored for it: adding 3 to a fresh one stores 4.
constexpr int kStartingAmount = 1;

void StoreAmount(PUType type, int amount) {
  SaveManager::SetPersistentVariable(VantorCustom_PUController::POWER_UPS_SAVE_KEY, EnumName(type), amount);
}

// Sums in double, so that a count near the top of int can't overflow before the cast: 2147483647
// and 1 make 2147483648, which the cast then brings into range.
int AmountPlus(PUType type, double change) {
  return SaturatingCast(VantorCustom_PUController::GetPowerUpAmount(type) + change);
}

void SendUseEvent(PUType type) {
  // Only uses before the first finished game are reported.
  if (Game::HasFinishedGameFirstTime()) return;
  Log(VantorFramework::StringExtentions::SetColor("Send UsePowerup event: " + EnumName(type), "magenta"));
  GkAnalyticsAdapter::SendEvent("UsePowerup", {{"powerup_id", EnumName(type)}});
}

}  // namespace

void VantorCustom_PUController::Describe(Type<VantorCustom_PUController>& type) {
  type.Field("database", &VantorCustom_PUController::database_)
      .Field("activateSound", &VantorCustom_PUController::activateSound_)
      .Field("behaviorsContainer", &VantorCustom_PUController::behaviorsContainer_);
}

void VantorCustom_PUController::Init() {
  instance_ = this;
  *hasInit_ = true;
  // The behaviours must exist before the UI controller's `Init`, which makes the buttons for them.
  behaviorsContainer_ = powerUps_->Create(*database_);
  powerUpsUIController_ = VantorCustom_PUUIController::instance;
  powerUpsUIController_->Init(*this);
}

bool VantorCustom_PUController::UsePowerUp(PUType type) {
  const Ref<PUBehavior> behavior = powerUps_->Find(type);
  // `Activate` does the work, so it comes last; unless it acted, nothing is played, stored or
  // sent.
  if (!behavior || !behavior->CanActivate() || !behavior->Activate()) return false;

  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::PowerUp);
  // A count of 0 gives -1 here and is lifted back to 0.
  StoreAmount(type, std::max(AmountPlus(type, -1), 0));
  SendUseEvent(type);
  powerUpsUIController_->OnPowerUpUsed(*behavior);
  OnPowerUpUsed.Invoke(type);
  return true;
}

int VantorCustom_PUController::GetPowerUpAmount(PUType type) {
  return SaveManager::GetPersistentVariable(POWER_UPS_SAVE_KEY, EnumName(type), kStartingAmount);
}

bool VantorCustom_PUController::PurchasePowerUp(PUType type, int amount) {
  // Looks up no behaviour, and so needs no filled set.
  StoreAmount(type, AmountPlus(type, amount));
  if (Game::IsStoreOpenInGame()) RedrawPanels();
  return true;
}

bool VantorCustom_PUController::PurchasePowerUp(PUType type) {
  const Ref<PUBehavior> behavior = powerUps_->Find(type);
  if (!behavior) return false;
  AddPowerUp(type, behavior->Settings().purchaseAmount);
  return true;
}

void VantorCustom_PUController::AddPowerUp(PUType type, int amount) {
  SetPowerUpAmount(type, AmountPlus(type, amount));
}

void VantorCustom_PUController::SetPowerUpAmount(PUType type, int amount) {
  if (!powerUps_->Find(type)) return;
  StoreAmount(type, amount);
  RedrawPanels();
}

void VantorCustom_PUController::SetEveryAmount(int amount) {
  // Stores directly instead of through `SetPowerUpAmount`, so that the buttons are redrawn once
  // and not for each type.
  for (const Ref<PUBehavior> behavior : ActivePowerUps()) StoreAmount(behavior->Settings().type, amount);
  RedrawPanels();
}

void VantorCustom_PUController::RedrawPanels() {
  // There is no UI controller before `Init`, when the store may already sell.
  if (powerUpsUIController_) powerUpsUIController_->RedrawPanels();
}
