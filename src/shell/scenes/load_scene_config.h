#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/call_list.h"

namespace VantorFramework::SceneManagement {

enum class LoadSceneType { None = -1, LoadWithLoadingScreen = 0, LoadDirectly = 2 };

/// Where a change of scene leads, and how it is hidden. Times are game seconds.
struct LoadSceneConfig {
  static void Describe(engine::Type<LoadSceneConfig>& type);

  std::string sceneToLoad;
  LoadSceneType loadSceneType = LoadSceneType::LoadWithLoadingScreen;
  engine::Color overlayColor = engine::Color::Black();
  bool applyFadeInOnStartLoading = true;
  float overlayFadeInTime = 1;
  bool applyFadeOutOnFinishLoading = true;
  float overlayFadeOutTime = 0.7F;
  bool applyTransitionInOnStartLoading = false;
  bool applyTransitionOutOnFinishLoading = false;
  engine::CallList<> OnStartLoadingScene;
  /// With a loading screen, this is when that screen is up, before the scene has loaded.
  engine::CallList<> OnFinishLoadingScene;
};

}  // namespace VantorFramework::SceneManagement
