/*
 * Starts the configured change of scene once, either at the start or at the end of an animation,
 * as `WaitForEvent` says.
 */
#include "shell/scenes/splashscreen_manager.h"

#include "shell/scenes/load_scene_manager.h"

namespace VantorFramework::SceneManagement {

void SplashscreenManager::Describe(engine::Type<SplashscreenManager>& type) {
  type.Field("WaitForEvent", &SplashscreenManager::WaitForEvent)
      .Field("LoadSceneConfig", &SplashscreenManager::LoadSceneConfig)
      .Operation("LoadGameScene", &SplashscreenManager::LoadGameScene)
      .Operation("OnFinishAnimation", &SplashscreenManager::OnFinishAnimation);
}

void SplashscreenManager::OnStart() {
  if (!WaitForEvent) LoadGameScene();
}

void SplashscreenManager::OnFinishAnimation() {
  if (WaitForEvent) LoadGameScene();
}

void SplashscreenManager::LoadGameScene() {
  // `std::exchange` raises the flag and gives its old value, so later calls do nothing, even if
  // `LoadScene` refused the first.
  if (!std::exchange(loadingGameScene_, true)) LoadSceneManager::LoadScene(LoadSceneConfig);
}

}  // namespace VantorFramework::SceneManagement
