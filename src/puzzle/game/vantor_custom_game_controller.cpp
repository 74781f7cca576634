// From the scene's start into a level, and back to the menu.

#include "puzzle/game/vantor_custom_game_controller.h"

#include "engine/ui/events/player_action.h"
#include "foundation/save/save_manager.h"
#include "meta/camera/camera_controller.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/levels/world_level_controller.h"
#include "meta/menus/navigation_bar_controller.h"
#include "meta/scenery/game_scenary.h"
#include "meta/scenery/kitchen_controller.h"
#include "pipkin/effects/floating_texts/floating_text_controller.h"
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/startup/game_loading.h"
#include "puzzle/game/cache_component.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/windows/in_game_ui.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/window_ids.h"

namespace CustomManagers {
namespace {

using Pipkin::SimpleCallback;
using VantorFramework::MenuController;
using VantorFramework::UITransitionType;
using VantorFramework::WindowIDs;
using VantorFramework::SceneManagement::ScreenEffectsManager;

// Counted from 0: indices 0 and 1 are tutorial levels, and 2 is the first one past them.
constexpr int kLastTutorialIndex = 1;

int CurrentLevelIndex() { return ChaptersManager::Instance->CurrentLevelIndex(); }

// A flag that was never saved reads as false, so a new player counts as unfinished.
bool IsTutorialFinished(const char* flag) {
  return SaveManager::GetPersistentVariable(TutorialController::TutorialKey, flag, false);
}

/// A player who is past the tutorial levels never sees them again, whatever the flags said.
TutorialID UnfinishedTutorial() {
  // The first tutorial is tried before the second. With only the first flag set, index 1 gives
  // SecondLevel. With neither set, index 5 saves both flags as true and gives None.
  for (const auto& [id, flag] :
       {std::pair{TutorialID::FirstLevel, TutorialController::HasFinishedFirstTutorialKey},
        std::pair{TutorialID::SecondLevel, TutorialController::HasFinishedSecondTutorialKey}}) {
    if (IsTutorialFinished(flag)) continue;
    if (CurrentLevelIndex() <= kLastTutorialIndex) return id;
    SaveManager::SetPersistentVariable(TutorialController::TutorialKey, flag, true);
  }
  return TutorialID::None;
}

// The counterpart of ShowKitchen: each reverses the other's scenery, kitchen and level object.
// Only this one changes the music; on the way into a level, Play does that once the level is
// loaded.
void ShowShop() {
  GameScenary::instance->ShowGameScenary();
  KitchenController::instance->HideKitchen();
  VantorCustom_LevelController::Instance()->LevelObject()->SetActive(false);
  PuddlewhiskAudioController::Instance->PlayMainMenuMusic();
}

// The camera holds still, also when a level is the first thing that an experienced player sees.
void ShowKitchen() {
  GameScenary::instance->HideGameScenary();
  KitchenController::instance->ShowKitchen();
  VantorCustom_LevelController::Instance()->LevelObject()->SetActive(true);
  CameraController::instance->ResetCameraForGameplay();
}

void ShowMainMenu(bool withNavigationBar) {
  NavigationBarController::SetCanShowNavigationBar(withNavigationBar);
  MenuController::Instance()->ShowWindow(WindowIDs::MAIN_MENU_WINDOW_ID, true, UITransitionType::Instant);
}

}  // namespace

void VantorCustom_GameController::Describe(engine::Type<VantorCustom_GameController>& type) {
  // The quoted names are registered apart from the members' own and may differ from them, as
  // `_UsePowerUps` does, so renaming a member does not call for a new string.
  type.Field("data", &VantorCustom_GameController::data)
      .Field("uiController", &VantorCustom_GameController::uiController)
      .Field("mapBehavior", &VantorCustom_GameController::mapBehavior)
      .Field("musicSource", &VantorCustom_GameController::musicSource)
      .Field("_UsePowerUps", &VantorCustom_GameController::UsePowerUps)
      .Operation("PlayCurrentLevel", &VantorCustom_GameController::PlayCurrentLevel);
}

void VantorCustom_GameController::OnStart() {
  // The scene may have been reloaded in the middle of a level.
  *isGameActive_ = *isStoreOpenInGame_ = false;
  // Both must hold, or the scene goes straight into a level. The flag is read as saved: a player
  // at index 5 who lacks it gets a level first, and UnfinishedTutorial then sets the flag on the
  // way.
  const bool opensOnMenu = IsTutorialFinished(TutorialController::HasFinishedFirstTutorialKey) &&
                           WorldLevelController::Instance->CanShowWorld(CurrentLevelIndex());
  ShowShop();
  ShowMainMenu(opensOnMenu);
  if (opensOnMenu) {
    // Only the menu path uncovers the screen here; on the other path Play does it.
    ScreenEffectsManager::Instance()->OverlayTransitionOut();
  } else {
    MenuController::Instance()->HideWindow(WindowIDs::MAIN_MENU_WINDOW_ID);
    PlayCurrentLevel();
  }
}

void VantorCustom_GameController::PlayCurrentLevel() { StartRoutine(Play()); }

// The level that the player's Play opens was asked for, however many frames it takes.
engine::Routine VantorCustom_GameController::Play() {
  // Read before the first wait, because the caller's action may be over when the routine resumes.
  // It is put in force again below, just before the level loads.
  const bool asked = engine::PlayerAction::IsAsking();
  // Started now and awaited further down, so the kitchen and the sub-controllers are set up while
  // the screen uncovers.
  const engine::RoutineHandle transition = StartRoutine(ScreenEffectsManager::Uncover());
  ShowKitchen();
  co_await engine::NextFrame{};
  // Done on the first play of this component only; later plays find the flag set and go on to the
  // level.
  if (!std::exchange(hasLoadedInit_, true)) InitSubControllers();
  co_await transition;
  co_await engine::EndOfFrame{};
  const engine::PlayerAction action(asked);
  LoadCurrentLevel();
  PuddlewhiskAudioController::Instance->PlayInGameMusic();
  Pipkin::GameLoading::MarkAsReadyToHide();
}

void VantorCustom_GameController::InitSubControllers() {
  InitSubController<Pipkin::ParticlesController>(*this);
  InitSubController<Pipkin::FloatingTextController>(*this);
  // Power-ups are optional. When they are off, this set-up is skipped, and the level controller
  // asks HasInit before it turns to them.
  if (UsePowerUps) InitSubController<VantorCustom_PUController>(*this);
  InitSubController<VantorCustom_LevelController>(*this);
  InitSubController<TutorialController>(*this);
}

void VantorCustom_GameController::LoadCurrentLevel() {
  // The event is sent from the load callback, so a start that turns into a tutorial sends no
  // StartLevel from here.
  LoadChapterLevel(CurrentLevelIndex(), [] { SendLevelEvent("StartLevel", "Send StartLevel event: "); });
}

void VantorCustom_GameController::LoadChapterLevel(int index, SimpleCallback onLevelLoaded) {
  *isLosing_ = false;  // Should a loss have been cut short.
  // Chosen by the saved flags and the player's current level, not by `index`, which a tutorial
  // start ignores.
  const TutorialID tutorial = UnfinishedTutorial();
  if (tutorial == TutorialID::None) {
    // The game is marked active only after this call returns, so after Replay it still reads as
    // inactive during the call.
    VantorCustom_LevelController::Instance()->LoadLevelByChapter(index, std::move(onLevelLoaded));
    *isGameActive_ = true;
  } else {
    // This path leaves the active flag as it was and drops the callback.
    TutorialController::GetTutorial(tutorial)->StartTutorial();
  }
  // Play has done this already, but PlayNextLevel and Replay arrive here without going through
  // Play.
  ShowKitchen();
  const auto menus = MenuController::Instance();
  menus->ShowWindow(WindowIDs::INGAME_GAME_WINDOW_ID, true);
  // Set at each start, in both directions, so that an ordinary level after a tutorial gets its
  // pause buttons back.
  menus->GetWindowByID(WindowIDs::INGAME_GAME_WINDOW_ID)
      .As<InGameUI>()
      ->EnablePauseButtons(tutorial == TutorialID::None);
  OnLevelStartEvent.Invoke();
}

// Goes directly to the level controller: no tutorial check, no "InGame" window and no
// OnLevelStartEvent, unlike LoadChapterLevel. The same holds for LoadLevel.
void VantorCustom_GameController::LoadCustomLevel(engine::Ref<Pipkin::LevelData> levelData,
                                                  engine::Ref<Pipkin::PreloadedLevelData> preloaded,
                                                  const Pipkin::BackgroundData& background, bool animateDock,
                                                  SimpleCallback onLevelLoaded) {
  VantorCustom_LevelController::Instance()->LoadCustomLevel(levelData, preloaded, background, animateDock,
                                                            std::move(onLevelLoaded));
  *isGameActive_ = true;
}

void VantorCustom_GameController::LoadLevel(int index, SimpleCallback onLevelLoaded) {
  VantorCustom_LevelController::Instance()->LoadLevel(index, std::move(onLevelLoaded));
  *isGameActive_ = true;
}

void VantorCustom_GameController::LoadNextLevel(SimpleCallback onLevelLoaded) {
  // The displayed index is passed on as the index to load, with nothing added to it here.
  LoadLevel(VantorCustom_LevelController::Instance()->DisplayedLevelIndex(), std::move(onLevelLoaded));
}

void VantorCustom_GameController::ReturnToMenu(bool isTutorial) {
  *isGameActive_ = false;
  *isStoreOpenInGame_ = false;
  // Abandons a request that still waits. Otherwise a probe or an ad that ends after the return
  // could start a level over the menu.
  gameController_->gate_.reset();
  VantorCustom_LevelController::Instance()->UnloadLevel();
  // There may be no power-up UI, as when power-ups are not in use.
  if (const auto powerUps = VantorCustom_PUController::PowerUpsUIController()) powerUps->HidePanels();
  ShowShop();
  // Gives back the camera control that the gameplay view had taken.
  CameraController::instance->EnableCameraControl(true);
  ShowMainMenu(true);
  if (isTutorial) OnFurniTutorialStart.Invoke();
}

}  // namespace CustomManagers
