/*
 * Takes the player from the title animation into the game's scene in one routine, with each stage
 * awaited before the next. Run waits for the animation's last event and the prompts,
 * LoadBehindCover loads the scene and activates it under the cover, and Leave clears the splash
 * away.
 */
#include "shell/boot/lanter_splashscreen_controller.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "shell/boot/consent/load_splash_popups_controller.h"
#include "shell/boot/splash_steps.h"
#include "shell/transitions/screen_effects_manager.h"

using VantorFramework::SceneManagement::ScreenEffectsManager;

void LanterSplashscreenController::Describe(engine::Type<LanterSplashscreenController>& type) {
  using Self = LanterSplashscreenController;
  type.Field("progressBar", &Self::progressBar)
      .Field("loadingBackground", &Self::loadingBackground)
      .Field("splashAnimation", &Self::splashAnimation)
      .Field("gameScene", &Self::gameScene)
      .Field("finishedSplashscreenAnimation", &Self::finishedSplashscreenAnimation)
      .Operation("OnFinishSplashscreenAnimation", &Self::OnFinishSplashscreenAnimation);
}

engine::Routine LanterSplashscreenController::Run() {
  ScreenEffectsManager::Prepare();
  while (!finishedSplashscreenAnimation) co_await engine::NextFrame{};
  // The game's scene does not begin to load until the prompts have closed.
  auto prompts = LoadSplashPopupsController::Instance()->WaitToShowPopups();
  co_await prompts;
  splashAnimation->SetActive(false);
  co_await engine::RealSeconds{0.7};

  const auto load = engine::Scenes::Load(gameScene, engine::LoadMode::Additive);
  // If the load cannot begin, the routine ends here and Leave is not reached, so this object
  // stays.
  if (!load) co_return;
  auto loading = LoadBehindCover(load);
  co_await loading;
  auto leaving = Leave();
  co_await leaving;
}

engine::Routine LanterSplashscreenController::LoadBehindCover(std::shared_ptr<engine::SceneLoad> load) {
  // Held back so that the scene cannot appear before the cover is down. For the same reason the
  // loop waits for kReady, not for the load to be done.
  load->allowActivation = false;
  while ((progressBar->fillAmount = load->Progress()) < engine::SceneLoad::kReady)
    co_await engine::NextFrame{};
  auto cover = ScreenEffectsManager::Cover();
  co_await cover;
  co_await engine::RealSeconds{1};
  auto activation = SplashSteps::Activate(load, progressBar);
  co_await activation;
}

engine::Routine LanterSplashscreenController::Leave() {
  // By now the new scene has started, and may have begun to uncover the screen itself.
  if (const auto effects = ScreenEffectsManager::Instance(); effects->IsCovered())
    effects->OverlayTransitionOut();
  auto fade = SplashSteps::FadeAway(loadingBackground);
  co_await fade;
  co_await engine::RealSeconds{0.1};
  SplashSteps::MergeIntoNextScene();
  // Last of all, since this routine runs on the object it destroys.
  engine::Destroy(GetObject());
}
