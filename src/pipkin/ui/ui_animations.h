#pragma once

#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class CanvasGroup;
}

// Each call replaces the animation that is running. Without a target it logs an error, and calls back at
// once.
namespace Pipkin {

/// In real time.
class UIFadeAnimation {
 public:
  static void Describe(engine::Type<UIFadeAnimation>& type);

  explicit UIFadeAnimation(engine::Ref<engine::CanvasGroup> group = {}) : fadeCanvasGroup_(group) {}

  void Show(float duration = 0.4F, float delay = 0, bool immediately = false,
            SimpleCallback onCompleted = {}) {
    FadeTo(1, {duration, delay, true}, immediately, std::move(onCompleted));
  }
  void Hide(float duration = 0.4F, float delay = 0, bool immediately = false,
            SimpleCallback onCompleted = {}) {
    FadeTo(0, {duration, delay, true}, immediately, std::move(onCompleted));
  }
  void HideAtOnce() { Hide(0, 0, true); }

 private:
  void FadeTo(float alpha, const Timing& timing, bool immediately, SimpleCallback onCompleted);

  engine::Ref<engine::CanvasGroup> fadeCanvasGroup_;
  TweenCasePtr fadeTweenCase_;
};

/// Overshoots to `scaleMultiplier` on the way in, and on the way out.
class UIScaleAnimation {
 public:
  static void Describe(engine::Type<UIScaleAnimation>& type);

  explicit UIScaleAnimation(engine::Ref<engine::Transform> transform = {}) : transform_(transform) {}

  engine::Ref<engine::Transform> Transform() const { return transform_; }

  void Show(float scaleMultiplier = 1.1F, float duration = 0.5F, float delay = 0, bool immediately = false,
            SimpleCallback onCompleted = {});
  void Hide(float scaleMultiplier = 1.1F, float duration = 0.5F, float delay = 0, bool immediately = false,
            SimpleCallback onCompleted = {});
  void HideAtOnce() { Hide(1, 0, 0, true); }

 private:
  /// False when there is nothing left to animate; the callback has then been called.
  bool Begin(float endScale, bool immediately, const SimpleCallback& onCompleted);
  void Push(float peak, float endScale, float timeToPeak, const Timing& rest, SimpleCallback onCompleted);

  engine::Ref<engine::Transform> transform_;
  TweenCasePtr scaleTweenCase_;
};

}  // namespace Pipkin
