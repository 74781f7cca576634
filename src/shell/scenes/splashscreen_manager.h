#pragma once

#include "engine/scene/component.h"
#include "shell/scenes/load_scene_config.h"

namespace VantorFramework::SceneManagement {

/// Asks for one change of scene: when it starts, or when its animation ends.
class SplashscreenManager : public engine::Component {
 public:
  static void Describe(engine::Type<SplashscreenManager>& type);

  /// Whether it waits for `OnFinishAnimation`.
  bool WaitForEvent = true;
  SceneManagement::LoadSceneConfig LoadSceneConfig;

  bool LoadingGameScene() const { return loadingGameScene_; }

  void LoadGameScene();
  void OnFinishAnimation();

 private:
  void OnStart() override;

  bool loadingGameScene_ = false;
};

}  // namespace VantorFramework::SceneManagement
