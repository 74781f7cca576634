#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneLoad;
}  // namespace engine

/// The title splash, in build scene 1. It runs the prompts that the boot splash handed over, brings in the
/// game's scene behind the wipe, and destroys its own object with all that only the splash needs.
class LanterSplashscreenController : public engine::Component {
 public:
  static void Describe(engine::Type<LanterSplashscreenController>& type);

  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::CanvasGroup> loadingBackground;
  engine::Ref<engine::SceneObject> splashAnimation;
  std::string gameScene = "MainGame";
  bool finishedSplashscreenAnimation = false;

  /// For the animation's last frame.
  void OnFinishSplashscreenAnimation() { finishedSplashscreenAnimation = true; }

 private:
  void OnStart() override { StartRoutine(Run()); }

  engine::Routine Run();
  engine::Routine LoadBehindCover(std::shared_ptr<engine::SceneLoad> load);
  engine::Routine Leave();
};
