// Winning, losing and pausing, and the ways on from there.

#include "engine/ui/canvas/canvas_group.h"
#include "foundation/save/save_manager.h"
#include "meta/ads/placement_keys.h"
#include "meta/ads/puddlewhisk_ad_controller.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/menus/navigation_bar_controller.h"
#include "pipkin/tween/tween.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/input/raycast_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/window_ids.h"

namespace CustomManagers {

using Ad = AdGate::Ad;
using Pipkin::SimpleCallback;
using VantorFramework::MenuController;
using VantorFramework::WindowIDs;

bool VantorCustom_GameController::HasFinishedGameFirstTime() {
  // False when nothing is saved, so a new player's level events are sent.
  return SaveManager::GetPersistentVariable(UserKey, GameFinishedKey, false);
}

void VantorCustom_GameController::SetHasFinishedGameFirstTime(bool finished) {
  SaveManager::SetPersistentVariable(UserKey, GameFinishedKey, finished);
}

void VantorCustom_GameController::SendLevelEvent(std::string_view name, std::string_view logPrefix) {
  if (!HasFinishedGameFirstTime()) SendLevelEventAlways(name, logPrefix);
}

void VantorCustom_GameController::OnLevelCompleted() {
  // Reading and clearing the flag in one step lets a win through once. A win reported while the
  // game is paused or in the store stops here, and Reactivate has the level controller look again
  // later.
  if (!std::exchange(*isGameActive_, false)) return;
  SendLevelEvent("CompleteLevel", "Send CompleteLevel event: ");
  OnLevelCompletedEvent.Invoke();
  MenuController::Instance()->ShowWindow(WindowIDs::WIN_GAME_WINDOW_ID, true);
}

// A loss spans several frames, so it runs as a routine, and the caller does not wait for the lose
// window.
void VantorCustom_GameController::OnLevelFailed() { gameController_->StartRoutine(gameController_->Fail()); }

engine::Routine VantorCustom_GameController::Fail() {
  // An inactive game delays the loss by a frame but does not cancel it. A Reactivate due in that
  // frame may have set the flag by then, and it is cleared again below.
  if (!*isGameActive_) co_await engine::NextFrame{};
  *isGameActive_ = false;
  co_await engine::EndOfFrame{};
  OnLevelFailedEvent.Invoke();
  SendLevelEvent("FailLevel", "SendFailLevelEvent: ");
  // The window waits until the last tile has landed and the full tray has been seen. Meanwhile the board
  // takes no tap and looks it, and the level neither pauses nor opens the store.
  RaycastController::Disable(RaycastController::Hold::Loss);
  *isLosing_ = true;
  MenuController::Instance()->GetWindowByID(WindowIDs::INGAME_GAME_WINDOW_ID)->myCanvasGroup()->interactable =
      false;
  // Without a dock there is nothing to wait for. The reference is tested again in each round,
  // since the dock may go while this waits.
  const auto dock = VantorCustom_DockBehavior::Instance();
  while (dock && !dock->HasSettled()) co_await engine::NextFrame{};
  *isLosing_ = false;
  MenuController::Instance()->ShowWindow(WindowIDs::LOSE_GAME_WINDOW_ID, true);
}

void VantorCustom_GameController::Gate(Ad ad, const char* placement, SimpleCallback action,
                                       SimpleCallback onRefused) {
  // Replacing the old gate destroys it, so its request ends with neither callback called. The new
  // one is stored before it is started, so IsGating can see it from the outset.
  gameController_->gate_ = std::make_unique<AdGate>(std::move(action), std::move(onRefused));
  gameController_->gate_->Request(ad, placement);
}

void VantorCustom_GameController::PlayNextLevel(SimpleCallback onRefused) {
  // Ad::None does not bypass the gate: the connection is still probed, and the action then follows
  // without an ad.
  const Ad ad =
      PuddlewhiskADController::Instance->CanShowInterstitialOnPlayNextLevel() ? Ad::Interstitial : Ad::None;
  // The level index is read when the gate passes, not when the button is pressed.
  Gate(ad, PlacementKeys::PlayNextLevelInterstitial, &LoadCurrentLevel, std::move(onRefused));
}

void VantorCustom_GameController::ReplayLevel(SimpleCallback onRefused) {
  const Ad ad =
      PuddlewhiskADController::Instance->CanShowInterstitialOnFailLevel() ? Ad::Interstitial : Ad::None;
  Gate(ad, PlacementKeys::PlayAgainInterstitial, &Replay, std::move(onRefused));
}

void VantorCustom_GameController::Revive(SimpleCallback onRefused) {
  // A video here, not an interstitial: breaking it off refuses the revive, while a broken-off
  // interstitial still lets the player on.
  const Ad ad = PuddlewhiskADController::Instance->CanShowADOnReactivateLevel() ? Ad::Video : Ad::None;
  Gate(ad, PlacementKeys::ReactivateLevelAd, &ReviveMethod, std::move(onRefused));
}

// The new board is held while it is dealt, as every board is.
void VantorCustom_GameController::Replay() {
  *isGameActive_ = false;
  // The empty callback means that a replay sends no StartLevel event, unlike LoadCurrentLevel.
  LoadChapterLevel(ChaptersManager::Instance->CurrentLevelIndex(), {});
}

void VantorCustom_GameController::ReviveMethod() {
  // The board is revived before the event, so listeners find it in its new state.
  VantorCustom_LevelController::Instance()->Revive();
  OnReviveEvent.Invoke();
  // Put off by a frame, so the game stays inactive while the event's listeners run and the window
  // is opened.
  Pipkin::Tween::NextFrame(&Reactivate);
  MenuController::Instance()->ShowWindow(WindowIDs::INGAME_GAME_WINDOW_ID, true);
}

// The last triple may have gone while the game stood still.
void VantorCustom_GameController::Reactivate() {
  *isGameActive_ = true;
  // The flag must be set first, because OnLevelCompleted ignores a win while the game is inactive.
  VantorCustom_LevelController::Instance()->OnMatchCompleted();
}

void VantorCustom_GameController::PauseGame() {
  if (*isLosing_) return;
  *isGameActive_ = false;
  *isStoreOpenInGame_ = false;
  RaycastController::Disable(RaycastController::Hold::Pause);
  MenuController::Instance()->ShowWindow(WindowIDs::PAUSE_GAME_WINDOW_ID, true);
}

void VantorCustom_GameController::ResumeGame(bool isFromPause) {
  *isStoreOpenInGame_ = false;
  // Must name the hold that was set, Pause by PauseGame or Store by OpenStore. Enable ignores a
  // hold that is not set, so the wrong value would leave the board held.
  RaycastController::Enable(isFromPause ? RaycastController::Hold::Pause : RaycastController::Hold::Store);
  if (isFromPause) {
    MenuController::Instance()->ShowWindow(WindowIDs::INGAME_GAME_WINDOW_ID, true);
  } else {
    MenuController::Instance()->GoBack();
  }
  Reactivate();
}

void VantorCustom_GameController::OpenStore(bool InGame) {
  if (*isLosing_) return;
  *isStoreOpenInGame_ = InGame;
  *isGameActive_ = false;
  RaycastController::Disable(RaycastController::Hold::Store);
  // The navigation bar is kept away when the store opens over a level, and allowed otherwise.
  NavigationBarController::SetCanShowNavigationBar(!InGame);
  MenuController::Instance()->ShowWindow(WindowIDs::POWER_UP_STORE_WINDOW_ID, false,
                                         VantorFramework::UITransitionType::Instant);
}

}  // namespace CustomManagers
