/*
 * Runs the flow between menu, level and result pages. OnCreate starts the controllers and OnStart
 * picks the tutorial or the menu. The static methods then move the game on, reaching the scene
 * through gameController_ and sharing isGameActive, which BeginPlay sets and the end of a level
 * clears. The level controller reports a win or a loss here, and the matching page opens once the
 * game page has closed.
 */
#include "pipkin/template/game/game_controller.h"

#include "pipkin/effects/floating_texts/floating_text_controller.h"
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/startup/game_loading.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/audio/music_source.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/map/map_behavior.h"
#include "pipkin/template/pages/ui_complete.h"
#include "pipkin/template/pages/ui_game.h"
#include "pipkin/template/pages/ui_game_over.h"
#include "pipkin/template/pages/ui_main_menu.h"
#include "pipkin/template/power_ups/pu_controller.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/game/cache_component.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace Pipkin {

void GameController::Describe(engine::Type<GameController>& type) {
  type.Field("data", &GameController::data)
      .Field("uiController", &GameController::uiController)
      .Field("mapBehavior", &GameController::mapBehavior)
      .Field("musicSource", &GameController::musicSource);
}

void GameController::OnCreate() {
  // Set before the rest because the static methods go through it, such as Data, from which
  // LevelController takes its settings.
  gameController_ = this;
  musicSource->Init();
  musicSource->Activate();
  uiController->Init();
  InitSubController<ParticlesController>(*this);
  InitSubController<FloatingTextController>(*this);
  InitSubController<PUController>(*this);
  InitSubController<LevelController>(*this);
  InitSubController<TutorialController>(*this);
  // The pages come last, so they can rely on the controllers started above.
  uiController->InitPages();
}

void GameController::OnStart() {
  const auto tutorial = TutorialController::GetTutorial(TutorialID::FirstLevel);
  if (data->showTutorial && !tutorial->IsFinished()) {
    tutorial->StartTutorial();
  } else {
    ShowMenu();
  }
  // Reached on both paths, so the loading screen is released only when a first screen has been
  // chosen.
  GameLoading::MarkAsReadyToHide();
}

void GameController::ShowMenu() {
  LevelController::Instance()->LevelObject()->SetActive(false);
  gameController_->mapBehavior->Show();
  UIController::ShowPage<UIMainMenu>();
  AdsManager::EnableBanner();
}

void GameController::BeginPlay() {
  UIController::ShowPage<UIGame>();
  world_->isGameActive = true;
}

void GameController::LoadLevel(int index, SimpleCallback onLevelLoaded) {
  // The callback is moved into the lambda because the load runs later, after LoadLevel may have
  // returned.
  const auto load = [index, onLevelLoaded = std::move(onLevelLoaded)] {
    AdsManager::EnableBanner();
    LevelController::Instance()->LoadLevel(index, onLevelLoaded);
    BeginPlay();
  };
  AdsManager::ShowInterstitial({}, false);
  gameController_->mapBehavior->Hide();
  UIController::HidePage<UIMainMenu>({gameController_, load});
}

void GameController::LoadCustomLevel(engine::Ref<LevelData> levelData,
                                     engine::Ref<PreloadedLevelData> preloaded,
                                     const BackgroundData& background, bool animateDock,
                                     SimpleCallback onLevelLoaded) {
  LevelController::Instance()->LoadCustomLevel(levelData, preloaded, background, animateDock,
                                               std::move(onLevelLoaded));
  BeginPlay();
}

void GameController::LoadNextLevel(SimpleCallback onLevelLoaded) {
  LoadLevel(LevelController::Instance()->DisplayedLevelIndex(), std::move(onLevelLoaded));
}

void GameController::ReplayLevel() {
  world_->isGameActive = false;
  SaveController::Save();
  // LoadLevel does its work when the main menu has closed, so the menu has to be open for the
  // replay to begin.
  UIController::ShowPage<UIMainMenu>();
  LoadNextLevel();
}

void GameController::ReturnToMenu() {
  world_->isGameActive = false;
  LevelController::Instance()->UnloadLevel();
  AdsManager::ShowInterstitial({}, false);
  ShowMenu();
  SaveController::Save();
}

void GameController::Revive() {
  LevelController::Instance()->Revive();
  Tween::NextFrame([] {
    // The flag goes up before the check, since a win or loss reported while it is down would be
    // ignored.
    world_->isGameActive = true;
    LevelController::Instance()->OnMatchCompleted();  // Time may have run out as the last triple went.
  });
}

void GameController::OnLevelCompleted() {
  // The exchange reads the flag and clears it in one step. If a win and a loss are reported for
  // the same level, the first finds true and goes on, and the second finds false and returns.
  if (!std::exchange(world_->isGameActive, false)) return;
  SaveController::Save();
  UIController::HidePage<UIGame>([] { UIController::ShowPage<UIComplete>(); });
}

void GameController::OnLevelFailed() {
  if (!std::exchange(world_->isGameActive, false)) return;
  // Held under the name Loss, apart from other reasons to stop input.
  RaycastController::Disable(RaycastController::Hold::Loss);
  SaveController::Save();
  UIController::HidePage<UIGame>([] { UIController::ShowPage<UIGameOver>(); });
}

}  // namespace Pipkin
