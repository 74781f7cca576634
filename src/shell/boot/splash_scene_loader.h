#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
class SceneLoad;
}  // namespace engine

namespace Glimmerbark {

/// The maker's older splash. It sits on the logo, whose animation drives it. No shipped scene has one.
class SplashSceneLoader : public engine::Component {
 public:
  static constexpr std::string_view ageDesignationPref = "USER_AGE";

  static void Describe(engine::Type<SplashSceneLoader>& type);

  /// The one created last.
  static inline engine::Ref<SplashSceneLoader> Instance;

  engine::Ref<engine::AudioSource> SplashSource;
  engine::Ref<engine::Transform> ageRequesterHolder;
  /// Fades once the logo has shrunk.
  engine::Ref<engine::Image> colorScreen;
  /// The game's title. Without one the scenes are not merged, and the splash stays.
  engine::Ref<engine::CanvasGroup> gameSplashImage;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::SceneObject> progressBG;
  bool canContinue = false;
  bool glimDudeLoadingFinished = false;
  engine::Ref<engine::SceneObject> ageRequester;
  engine::Ref<engine::SceneObject> GDPR;
  int sceneToLoad = 1;

  engine::Ref<engine::Image> LogoRenderer();

  // For the animation's events.
  virtual void LoadGame();
  void CanLoadNextScene() { glimDudeLoadingFinished = true; }

 protected:
  void OnCreate() override { Instance = this; }

  virtual engine::Routine GameLoadRoutine();

 private:
  engine::Routine EmpthyLoadRoutine();
  std::shared_ptr<engine::SceneLoad> BeginLoad() const;
  engine::Routine ShowTitle();
  engine::Routine LeaveTitle();
  engine::Routine ShrinkLogo(float step);
  engine::Routine FadeColorScreen(float step);

  engine::Ref<engine::Image> logoRenderer_;
};

}  // namespace Glimmerbark
