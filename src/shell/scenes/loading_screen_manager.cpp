/*
 * Carries a load on from the loading screen to the scene that was asked for. After a delay it
 * waits for the first half of the load to end, uncovers the screen, and loads the target beside it
 * while the bar fills. Then it covers the picture, swaps the scenes and reveals the new one. Its
 * main routine runs on the host of `LoadSceneManager`, so that unloading this screen does not end
 * it.
 */
#include "shell/scenes/loading_screen_manager.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "shell/scenes/load_scene_manager.h"

namespace VantorFramework::SceneManagement {

using engine::SceneLoad;
using Loader = LoadSceneManager;

void LoadingScreenManager::Describe(engine::Type<LoadingScreenManager>& type) {
  using Self = LoadingScreenManager;
  type.Field("startDelay", &Self::startDelay)
      .Field("applyFadeOutBeforeLoadingScreen", &Self::applyFadeOutBeforeLoadingScreen)
      .Field("applyFadeInAfterLoadingScreen", &Self::applyFadeInAfterLoadingScreen)
      .Field("applyTransitionOutBeforeLoadingScreen", &Self::applyTransitionOutBeforeLoadingScreen)
      .Field("applyTransitionInAfterLoadingScreen", &Self::applyTransitionInAfterLoadingScreen)
      .Field("progressBar", &Self::progressBar);
}

void LoadingScreenManager::OnStart() { CallAfter(startDelay, {this, &LoadingScreenManager::TakeOver}); }

void LoadingScreenManager::TakeOver() {
  // Without a host there is no load to take over, and the screen does nothing.
  if (Loader::LoadingGameobjectHandler()) Loader::Run(LoadTarget(this));
}

engine::Routine LoadingScreenManager::LoadTarget(engine::Ref<LoadingScreenManager> screen) {
  auto appear = screen->Appear();
  co_await appear;
  // Copied, because the flag is down again during `Reveal`, and another load may then replace the
  // stored configuration.
  const LoadSceneConfig config = Loader::LoadConfig();
  const auto previous = engine::Scenes::Active();
  if (const auto load = engine::Scenes::Load(config.sceneToLoad, engine::LoadMode::Additive)) {
    *Loader::isLoading_ = true;
    auto follow = screen->Follow(load);
    co_await follow;
    auto replace = Loader::Replace(previous, config.sceneToLoad);
    co_await replace;
    *Loader::isLoading_ = false;
  }
  auto reveal = Loader::Reveal(config);
  co_await reveal;
}

engine::Routine LoadingScreenManager::Appear() {
  while (Loader::IsLoading()) co_await engine::NextFrame{};
  ShowProgress(0);
  auto uncover = Loader::Uncover(Loader::LoadConfig(),
                                 {applyTransitionOutBeforeLoadingScreen, applyFadeOutBeforeLoadingScreen});
  co_await uncover;
}

engine::Routine LoadingScreenManager::Follow(std::shared_ptr<SceneLoad> load) {
  load->allowActivation = false;
  while (load->Progress() < SceneLoad::kReady) {
    // The share is taken of `kReady`, the point at which the loop ends, and not of 1: halfway to
    // it, the bar stands at 0.5.
    ShowProgress(load->Progress() / SceneLoad::kReady);
    co_await engine::NextFrame{};
  }
  ShowProgress(1);
  co_await engine::Seconds{Loader::kPause};
  auto cover = Loader::Cover(Loader::LoadConfig(),
                             {applyTransitionInAfterLoadingScreen, applyFadeInAfterLoadingScreen});
  co_await cover;
  // Released only after the cover is done, or the new scene could appear in front of the viewer
  // before it.
  load->allowActivation = true;
  co_await load;
}

void LoadingScreenManager::ShowProgress(float share) {
  if (progressBar) progressBar->fillAmount = share;
}

}  // namespace VantorFramework::SceneManagement
