#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace VantorFramework::SceneManagement {

class ScreenTransitionController;

/// Hides a change of screen: cover it, change what lies beneath in the completion, and uncover it.
/// All of it runs on game time.
class ScreenEffectsManager : public engine::Component {
 public:
  static constexpr float kDelay = 0.3F;

  static void Describe(engine::Type<ScreenEffectsManager>& type);

  /// Made from the template "ScreenEffectsManager" on first use, and kept across scenes.
  static engine::Ref<ScreenEffectsManager> Instance();
  /// Loads the effects ahead of their first use, so that the wipe's art is made off the frame.
  static void Prepare();

  // For routines. Each ends when its effect has played, or at once when that is refused.
  static engine::Routine Cover();
  static engine::Routine Uncover();
  static engine::Routine FadeOverlay(float endAlpha, float duration);

  engine::Ref<engine::Image> overlayImage;
  engine::Ref<ScreenTransitionController> transitionController;
  bool Initialized = false;

  // Without a duration these act and complete inside the call.
  void OverlayFadeTo(float endAlpha, float duration, engine::Callback<> OnComplete = {},
                     float delay = kDelay);
  void OverlayColorTo(engine::Color color, float duration, engine::Callback<> OnComplete = {},
                      float delay = kDelay);

  // False when refused; `OnComplete` is then never called.
  bool OverlayTransitionIn(engine::Callback<> OnComplete = {});
  bool OverlayTransitionOut(engine::Callback<> OnComplete = {});

  bool IsCovered() const;
  /// Whether the wipe plays, in or out; it plays no other meanwhile. False before the first use.
  static bool IsPlaying();

 private:
  void OnCreate() override;

  bool HasTransition() const;

  static inline engine::Ref<ScreenEffectsManager> instance_;
};

}  // namespace VantorFramework::SceneManagement
