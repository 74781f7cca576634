/*
 * Registers the fields of a scene change with the engine's type description.
 */
#include "shell/scenes/load_scene_config.h"

namespace VantorFramework::SceneManagement {

void LoadSceneConfig::Describe(engine::Type<LoadSceneConfig>& type) {
  // Each string repeats its member's name, but the compiler does not compare them, so renaming a
  // member means deciding about its string too. A new field that is not added here still compiles,
  // yet the description does not know it.
  type.Field("sceneToLoad", &LoadSceneConfig::sceneToLoad)
      .Field("loadSceneType", &LoadSceneConfig::loadSceneType)
      .Field("overlayColor", &LoadSceneConfig::overlayColor)
      .Field("applyFadeInOnStartLoading", &LoadSceneConfig::applyFadeInOnStartLoading)
      .Field("overlayFadeInTime", &LoadSceneConfig::overlayFadeInTime)
      .Field("applyFadeOutOnFinishLoading", &LoadSceneConfig::applyFadeOutOnFinishLoading)
      .Field("overlayFadeOutTime", &LoadSceneConfig::overlayFadeOutTime)
      .Field("applyTransitionInOnStartLoading", &LoadSceneConfig::applyTransitionInOnStartLoading)
      .Field("applyTransitionOutOnFinishLoading", &LoadSceneConfig::applyTransitionOutOnFinishLoading)
      .Field("OnStartLoadingScene", &LoadSceneConfig::OnStartLoadingScene)
      .Field("OnFinishLoadingScene", &LoadSceneConfig::OnFinishLoadingScene);
}

}  // namespace VantorFramework::SceneManagement
