#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class SceneLoad;
}  // namespace engine

namespace VantorFramework::SceneManagement {

/// In the scene "LoadingScreen": takes over the load that `LoadSceneManager` began, and shows its progress.
class LoadingScreenManager : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingScreenManager>& type);

  float startDelay = 1;
  bool applyFadeOutBeforeLoadingScreen = true;
  bool applyFadeInAfterLoadingScreen = true;
  bool applyTransitionOutBeforeLoadingScreen = false;
  bool applyTransitionInAfterLoadingScreen = false;
  /// May be none.
  engine::Ref<engine::Image> progressBar;

 private:
  void OnStart() override;

  void TakeOver();
  /// It goes on after `screen` has been unloaded.
  static engine::Routine LoadTarget(engine::Ref<LoadingScreenManager> screen);
  engine::Routine Appear();
  /// Fills the bar, covers the screen, and lets the new scene in.
  engine::Routine Follow(std::shared_ptr<engine::SceneLoad> load);
  void ShowProgress(float share);
};

}  // namespace VantorFramework::SceneManagement
