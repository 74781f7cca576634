#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "shell/back_key/back_key.h"

namespace engine {
class Graphic;
class Material;
class Texture;
}  // namespace engine

namespace Glimmerbark::RivirevarerManager {

/// The shader fade between story scenes, reached as `Glim::Transitions()`. Nothing can be tapped while it
/// runs. A new fade stops the running one, whose callback is then never called.
class TransitionController : public engine::Component, public IBackKeyBlocker {
 public:
  using FadeInEvent = engine::Event<>;
  using FadeOutEvent = engine::Event<>;

  static void Describe(engine::Type<TransitionController>& type);

  engine::Ref<engine::Texture> textureToStartWith;
  /// Whether a fade out retraces the fade in, instead of sweeping on.
  bool pingPong = false;
  /// What draws the material, if anything. It is enabled only while some of the screen is covered.
  engine::Ref<engine::Graphic> cover;

  FadeInEvent EndFadeIn;
  FadeOutEvent EndFadeOut;

  // `speed` is the game seconds that a full sweep takes. A fade in covers the screen.
  void FadeIn(float speed = 0.75F, engine::Callback<> FadeInFinished = {});
  void FadeOut(float speed = 0.5F, engine::Callback<> FadeOutFinished = {});
  /// Covers the screen at once. A running fade goes on.
  void ForceTransition() { SetFadeValue(1); }

  /// From 0, uncovered, to 1.
  float FadeValue() const { return fadeValue_; }
  bool BlocksBackKey() const override { return runningFade_.IsRunning(); }

  engine::Ref<engine::Material> FadeMaterial() const { return fadeMaterial_; }
  engine::Ref<engine::Texture> TransitionTexture() const { return transitionTexture_; }
  engine::Ref<engine::Texture> PatternTexture() const { return patternTexture_; }
  float FadeBorder() const { return fadeBorder_; }
  bool Negative() const { return negative_; }
  engine::Color TransitionColor() const { return transitionColor_; }
  bool UseColor() const { return useColor_; }

  // Each also writes to the material.
  void SetFadeMaterial(engine::Ref<engine::Material> material);
  void SetTransitionTexture(engine::Ref<engine::Texture> texture);
  void SetPatternTexture(engine::Ref<engine::Texture> texture);
  void SetFadeBorder(float border);
  void SetNegative(bool negative);
  void SetTransitionColor(engine::Color color);
  void SetUseColor(bool useColor);

 private:
  enum class Direction { In, Out };

  void OnCreate() override;

  void StartFade(Direction direction, float speed, engine::Callback<> finished);
  engine::Routine Fade(Direction direction, float speed, engine::Callback<> finished);
  void SetFadeValue(float value);
  void SuspendInput();
  void RestoreInput();

  engine::RoutineHandle runningFade_;
  float fadeValue_ = 0;
  engine::Ref<engine::SceneObject> eventSystemObj_;
  engine::Ref<engine::Material> fadeMaterial_;
  engine::Ref<engine::Texture> transitionTexture_;
  engine::Ref<engine::Texture> patternTexture_;
  float fadeBorder_ = 0;
  bool negative_ = false;
  engine::Color transitionColor_;
  bool useColor_ = false;
};

}  // namespace Glimmerbark::RivirevarerManager
