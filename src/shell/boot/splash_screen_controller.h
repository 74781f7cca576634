#pragma once

#include "engine/scene/component.h"

class AnimationEnd;

namespace engine {
class AudioSource;
class CanvasGroup;
class EventSystem;
class Image;
class SceneLoad;
}  // namespace engine

namespace Glimmerbark::VeziRivezurev {

class BasicSetupData;

/// The maker's splash, in the first scene. It loads build scene 1 and merges into it. The consent prompts are
/// its own, but the setup asset may leave it to the next scene to run them (docs/start-up.md).
class SplashScreenController : public engine::Component {
 public:
  static void Describe(engine::Type<SplashScreenController>& type);

  /// Lets the handed-over prompts finish. It may be raised several times.
  static inline engine::Event<> OnStartLoading;
  /// Shows the full-screen promotion below `parent`, or gives false. While it is null there is none to show.
  static inline bool (*showFullscreenPromotion)(engine::Ref<engine::Transform> parent) = nullptr;

  static bool IsCrossPromoDue();
  static void WarnOfMissingSetup();

  /// Destroyed when the prompts are over.
  engine::Ref<engine::SceneObject> canvasAnimation;
  engine::Ref<engine::AudioSource> animationAudioSource;
  engine::Ref<engine::Image> progressBar;
  /// The parent of the game's splash picture.
  engine::Ref<engine::Image> gameSplashBackground;
  /// Faded out at the end, when the prompts ran in this scene.
  engine::Ref<engine::CanvasGroup> gameSplashImage;
  engine::Ref<engine::SceneObject> splashAnimation;
  engine::Ref<engine::SceneObject> GkLogo;
  engine::Ref<engine::Transform> fullscreenpopup;
  engine::Ref<AnimationEnd> animationEnd;
  engine::Ref<engine::EventSystem> eventSystem;
  bool setSplashScreenSprite = true;
  int sceneToLoad = 1;

  std::shared_ptr<engine::SceneLoad> asynOperation;
  /// Without it every flag is false and every template missing.
  engine::Ref<BasicSetupData> data;
  /// Whether this launch has assumed an age, or asked for one or for consent.
  bool firstTime = false;
  // Game seconds.
  double startingTime = 0;
  double splashTimeEnd = 0;

  /// Gives the jingle the saved music level, or silence when music or sound is switched off.
  void SetAudioMixer();
  void ShowSplashImage();
  virtual engine::Routine LoadScene();

  /// The five steps below, in order.
  engine::Routine LoadPopups();
  engine::Routine GDPR();
  engine::Routine AgeGate();
  engine::Routine UMP();
  engine::Routine ATT();
  engine::Routine CrossPromo();

  /// Takes a frame, and shows nothing.
  engine::Routine ShowATT(engine::Ref<engine::SceneObject> prePrompt);

 private:
  static constexpr std::string_view kAgeKey = "PlayerAge";
  static constexpr int kAgeNotAsked = 999;

  /// Judged by the device's offset from UTC.
  static bool IsInEurope();

  void OnCreate() override;

  engine::Routine GameLoadRoutine();
  engine::Routine PlayAnimation();
  void BeginLoading(bool inEurope);
  engine::Routine EnterNextScene();
  engine::Routine WaitWhileActive(engine::Ref<engine::SceneObject> prompt, float low, float high);

  bool HandsOverPopups() const;
  void ShowLogo(bool shown);
  /// Fills the bar by the load and the time so far, but within these bounds.
  void ShowProgress(float low, float high);
};

}  // namespace Glimmerbark::VeziRivezurev
