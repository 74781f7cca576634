/*
 * Runs a change of scene as nested routines on a host object that is kept across scenes. A direct
 * load covers the picture, loads and reveals by itself; the other path ends once the loading
 * screen is active, and `LoadingScreenManager` does the rest. Both sides share the flag, the
 * stored configuration and the host. The routines take the configuration by value, since they go
 * on after `LoadScene` has returned and its reference may be gone.
 */
#include "shell/scenes/load_scene_manager.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "shell/transitions/screen_effects_manager.h"

namespace VantorFramework::SceneManagement {
namespace {

using engine::Routine;
using engine::Scenes;

// Adds nothing of its own: it gives the host object a component on which routines can be started.
class RoutineHost final : public engine::Component {};

/// Loads a scene, holding its activation back for some frames.
Routine LoadAfter(int frames, std::string scene, engine::LoadMode mode) {
  const auto load = Scenes::Load(scene, mode);
  // With no load to wait for, this simply ends, and `LoadDirectly` goes on to uncover the scene
  // that is still there.
  if (!load) co_return;
  load->allowActivation = false;
  while (frames-- > 0) co_await engine::NextFrame{};
  load->allowActivation = true;
  co_await load;
}

}  // namespace

void LoadSceneManager::LoadScene(const LoadSceneConfig& config) {
  if (*isLoading_) return engine::LogError("A scene is already being loaded");
  loadingGameobjectHandler_ = engine::SceneObject::Create("LoadingSceneProcess");
  loadingGameobjectHandler_->AddComponent<RoutineHost>();
  engine::KeepAcrossScenes(loadingGameobjectHandler_);
  if (config.loadSceneType == LoadSceneType::LoadDirectly) Run(LoadDirectly(config));
  if (config.loadSceneType == LoadSceneType::LoadWithLoadingScreen) Run(LoadWithLoadingScreen(config));
}

void LoadSceneManager::Run(Routine routine) {
  loadingGameobjectHandler_->GetComponent<RoutineHost>()->StartRoutine(std::move(routine));
}

Routine LoadSceneManager::LoadDirectly(LoadSceneConfig config) {
  auto begin = Begin(config);
  co_await begin;
  auto load = LoadAfter(3, config.sceneToLoad, engine::LoadMode::Single);
  co_await load;
  auto reveal = Reveal(config);
  co_await reveal;
  *isLoading_ = false;
  // The flag is already down, so a listener may ask for the next load here without being refused.
  config.OnFinishLoadingScene.Invoke();
}

Routine LoadSceneManager::LoadWithLoadingScreen(LoadSceneConfig config) {
  auto begin = Begin(config);
  co_await begin;
  // Read before the loading screen becomes active, since afterwards `Active` would no longer give
  // the scene to unload.
  const auto previous = Scenes::Active();
  const std::string screen(LOADING_SCREEN_SCENE_NAME);
  auto load = LoadAfter(1, screen, engine::LoadMode::Additive);
  co_await load;
  auto replace = Replace(previous, screen);
  co_await replace;
  *isLoading_ = false;
  config.OnFinishLoadingScene.Invoke();
}

Routine LoadSceneManager::Begin(LoadSceneConfig config) {
  *isLoading_ = true;
  auto cover = Cover(config, {config.applyTransitionInOnStartLoading, config.applyFadeInOnStartLoading});
  co_await cover;
  // The listeners run after the cover and before the configuration is stored, so during this call
  // `LoadConfig` still gives the earlier one.
  config.OnStartLoadingScene.Invoke();
  *loadSceneConfig_ = config;
}

Routine LoadSceneManager::Replace(engine::Ref<engine::Scene> previous, std::string name) {
  Scenes::SetActive(Scenes::Named(name));
  co_await engine::NextFrame{};
  Scenes::Unload(previous);
}

Routine LoadSceneManager::Reveal(LoadSceneConfig config) {
  // Another load may begin meanwhile, with a host of its own.
  const auto host = loadingGameobjectHandler_;
  co_await engine::Seconds{kPause};
  auto uncover =
      Uncover(config, {config.applyTransitionOutOnFinishLoading, config.applyFadeOutOnFinishLoading});
  co_await uncover;
  engine::Destroy(host);
}

Routine LoadSceneManager::Cover(LoadSceneConfig config, Effects effects) {
  // The transition comes before the fade here, and `Uncover` takes them in reverse, so that what
  // covered last is removed first.
  auto transition = ApplyTransitionIn();
  if (effects.transition) co_await transition;
  auto fade = ApplyFadeInOverlay(config);
  if (effects.fade) co_await fade;
}

Routine LoadSceneManager::Uncover(LoadSceneConfig config, Effects effects) {
  auto fade = ApplyFadeOutOverlay(config);
  if (effects.fade) co_await fade;
  auto transition = ApplyTransitionOut();
  if (effects.transition) co_await transition;
}

Routine LoadSceneManager::ApplyFadeInOverlay(LoadSceneConfig config) {
  // Takes the configured colour at alpha 0, so that the fade to 1 starts from a clear picture.
  ScreenEffectsManager::Instance()->overlayImage->color = config.overlayColor.WithAlpha(0);
  auto fade = ScreenEffectsManager::FadeOverlay(1, config.overlayFadeInTime);
  co_await fade;
}

Routine LoadSceneManager::ApplyFadeOutOverlay(LoadSceneConfig config) {
  // Sets only the alpha, so that the fade to 0 starts from full cover even when no fade-in ran.
  // The colour stays as it was last set.
  ScreenEffectsManager::Instance()->overlayImage->color.a = 1;
  auto fade = ScreenEffectsManager::FadeOverlay(0, config.overlayFadeOutTime);
  co_await fade;
}

Routine LoadSceneManager::ApplyTransitionIn() { return ScreenEffectsManager::Cover(); }

Routine LoadSceneManager::ApplyTransitionOut() { return ScreenEffectsManager::Uncover(); }

}  // namespace VantorFramework::SceneManagement
