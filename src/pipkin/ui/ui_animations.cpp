/*
 * Fades a canvas group or pops the scale of a transform, each with one stored tween. A run checks
 * its target first, then kills the tween before it. After that it either jumps to the end value
 * and calls back at once, or starts a new tween that calls back when it completes.
 */
#include "pipkin/ui/ui_animations.h"

#include "engine/core/log.h"
#include "engine/ui/canvas/canvas_group.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {
namespace {

// The shares of the time spent between nothing and the peak, and between the peak and full size.
constexpr float kLongLeg = 0.64F;
// The two shares must add up to 1, or an animation would not last for the duration it was given.
constexpr float kShortLeg = 0.36F;

void ReportMissing(std::string_view target, const SimpleCallback& onCompleted) {
  engine::LogError(
      "{} value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
      "constructor.",
      target);
  onCompleted();
}

}  // namespace

void UIFadeAnimation::Describe(engine::Type<UIFadeAnimation>& type) {
  type.Field("fadeCanvasGroup", &UIFadeAnimation::fadeCanvasGroup_);
}

void UIFadeAnimation::FadeTo(float alpha, const Timing& timing, bool immediately,
                             SimpleCallback onCompleted) {
  if (!fadeCanvasGroup_) return ReportMissing("CanvasGroup", onCompleted);
  KillActive(fadeTweenCase_);
  // A fade starts from the opposite end, whatever the alpha was: towards 1 it jumps to 0 first.
  // This works because the target is 0 or 1.
  fadeCanvasGroup_->alpha = immediately ? alpha : 1 - alpha;
  if (immediately) return onCompleted();
  fadeTweenCase_ = DOFade(fadeCanvasGroup_, alpha, timing)->OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Describe(engine::Type<UIScaleAnimation>& type) {
  type.Field("transform", &UIScaleAnimation::transform_);
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
  if (!Begin(1, immediately, onCompleted)) return;
  transform_->SetLocalScale(engine::Vec3(0));
  // With the default 0.5 s, the scale takes 0.32 s to reach 1.1 and 0.18 s to settle at 1. The
  // delay goes with the second leg's timing.
  Push(scaleMultiplier, 1, duration * kLongLeg, {duration * kShortLeg, delay}, std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
  if (!Begin(0, immediately, onCompleted)) return;
  // The legs swap here: 0.18 s up to the peak, then 0.32 s down to nothing. Unlike `Show`, it
  // starts from the scale that the transform has now.
  Push(scaleMultiplier, 0, duration * kShortLeg, {duration * kLongLeg, delay}, std::move(onCompleted));
}

bool UIScaleAnimation::Begin(float endScale, bool immediately, const SimpleCallback& onCompleted) {
  if (!transform_) {
    ReportMissing("Transform", onCompleted);
    return false;
  }
  // Comes before the immediate branch too, or a running tween would go on to overwrite the end
  // scale.
  KillActive(scaleTweenCase_);
  if (!immediately) return true;
  transform_->SetLocalScale(engine::Vec3(endScale));
  onCompleted();
  return false;
}

void UIScaleAnimation::Push(float peak, float endScale, float timeToPeak, const Timing& rest,
                            SimpleCallback onCompleted) {
  scaleTweenCase_ =
      DOPushScale(transform_, peak, endScale, timeToPeak, rest, Ease::Type::CubicOut, Ease::Type::CubicIn);
  scaleTweenCase_->OnComplete(std::move(onCompleted));
}

}  // namespace Pipkin
