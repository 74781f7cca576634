/*
 * Animates the kinds of floating text with tweens and delayed calls. `Activate` sets the starting
 * look and starts the animation, whose last callback leads to `Finish`, which deactivates the
 * object and raises the completion event. The kind that follows a target is the exception: it has
 * no end of its own. Objects are reused, so each `Activate` has to overwrite what the last use
 * left behind.
 */
#include "pipkin/effects/floating_texts/floating_text_kinds.h"

#include "engine/core/random.h"
#include "engine/text/any_label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

using engine::Vec3;

constexpr float kHitLean = 70;
// Applied to z with either sign when the text appears. `Settle` turns z back to 0 and keeps the
// lean on x.
constexpr float kHitTilt = 18;

// Grows from nothing to `scale`. The zero has to be set first, as the tween starts from the scale
// that it finds.
TweenCasePtr PopUp(engine::Transform& transform, Vec3 scale, float time, const engine::Curve& curve) {
  transform.SetLocalScale(Vec3(0));
  return DOScale(transform, scale, time)->SetCurveEasing(curve);
}

}  // namespace

void FloatingTextBehavior::Describe(engine::Type<FloatingTextBehavior>& type) {
  using Self = FloatingTextBehavior;
  type.Base<FloatingTextBaseBehavior>()
      .Field("offset", &Self::offset)
      .Field("time", &Self::time)
      .Field("easing", &Self::easing)
      .Field("scaleTime", &Self::scaleTime)
      .Field("scaleAnimationCurve", &Self::scaleAnimationCurve);
}

void FloatingTextBehavior::Activate(const std::string& text, float scaleMultiplier, engine::Color color) {
  // Tweens left from an earlier use would work against the new ones.
  Reset();
  Write(textRef, text, color);
  scaleTween_ = PopUp(GetTransform(), defaultScale_ * scaleMultiplier, scaleTime, scaleAnimationCurve);
  // The end is fixed here from the present position: from (0, 2, 0) with an offset of (0, 1, 0)
  // the text goes to (0, 3, 0). Moving the object beforehand is therefore up to the caller.
  moveTween_ = DOMove(this, GetTransform().Position() + offset, time)->SetEasing(easing);
  // The move alone decides the end, so a `scaleTime` longer than `time` is cut short.
  moveTween_->OnComplete({this, &FloatingTextBehavior::Finish});
}

// Call it after `Activate`; without an active move the callback is dropped.
void FloatingTextBehavior::AddOnTimeReached(float share, SimpleCallback callback) {
  if (ExistsAndActive(moveTween_)) moveTween_->OnTimeReached(share, std::move(callback));
}

void FloatingTextBehavior::SetText(const std::string& text) { textRef->text = text; }

void FloatingTextBehavior::Reset() {
  KillActive(scaleTween_);
  KillActive(moveTween_);
}

void FloatingTextHitBehavior::Describe(engine::Type<FloatingTextHitBehavior>& type) {
  using Self = FloatingTextHitBehavior;
  type.Base<FloatingTextBaseBehavior>()
      .Field("floatingText", &Self::floatingText)
      .Field("delay", &Self::delay)
      .Field("disableDelay", &Self::disableDelay)
      .Field("startScale", &Self::startScale)
      .Field("time", &Self::time)
      .Field("easing", &Self::easing)
      .Field("scaleTime", &Self::scaleTime)
      .Field("scaleEasing", &Self::scaleEasing);
}

void FloatingTextHitBehavior::Activate(const std::string& text, float scaleMultiplier, engine::Color color) {
  Write(floatingText, text, color);
  // The multiplier affects this first pose alone, because `Settle` goes to the plain default
  // scale. With a default of 1, a `startScale` of 2 and a multiplier of 1.5, the text appears at 3
  // and shrinks to 1.
  GetTransform().SetLocalScale(defaultScale_ * startScale * scaleMultiplier);
  GetTransform().SetLocalEulerAngles({kHitLean, 0, engine::Random::Value() < 0.5F ? -kHitTilt : kHitTilt});
  Tween::DelayedCall(delay, {this, &FloatingTextHitBehavior::Settle});
}

// Turning and scaling run side by side, but the turn leads on to `Linger`. The text is thus up for
// `delay` + `time` + `disableDelay`, for example 0.1 + 0.3 + 0.5 = 0.9.
void FloatingTextHitBehavior::Settle() {
  DOLocalRotate(this, engine::FromEulerAngles({kHitLean, 0, 0}), time)
      ->SetEasing(easing)
      ->OnComplete({this, &FloatingTextHitBehavior::Linger});
  DOScale(this, defaultScale_, scaleTime)->SetEasing(scaleEasing);
}

void FloatingTextHitBehavior::Linger() {
  Tween::DelayedCall(disableDelay, {this, &FloatingTextHitBehavior::Finish});
}

void FollowingTextBehavior::Describe(engine::Type<FollowingTextBehavior>& type) {
  type.Base<FloatingTextBaseBehavior>()
      .Field("floatingText", &FollowingTextBehavior::floatingText)
      .Field("scaleTime", &FollowingTextBehavior::scaleTime)
      .Field("scaleAnimationCurve", &FollowingTextBehavior::scaleAnimationCurve);
}

// Writes no text and raises no completion event, so the user sets the label and decides when the
// text goes.
void FollowingTextBehavior::Activate(engine::Ref<engine::Transform> target, Vec3 offset) {
  followTransform_ = target;
  followOffset_ = offset;
  PopUp(GetTransform(), defaultScale_, scaleTime, scaleAnimationCurve);
}

void FollowingTextBehavior::OnFrame() {
  // Without a target the text stays where it was last put.
  if (followTransform_) GetTransform().SetPosition(followTransform_->Position() + followOffset_);
}

void FloatingTextUpgradesBehavior::Describe(engine::Type<FloatingTextUpgradesBehavior>& type) {
  using Self = FloatingTextUpgradesBehavior;
  type.Base<FloatingTextBaseBehavior>()
      .Field("containerTransform", &Self::containerTransform)
      .Field("containerCanvasGroup", &Self::containerCanvasGroup)
      .Field("iconImage", &Self::iconImage)
      .Field("floatingText", &Self::floatingText)
      .Field("offset", &Self::offset)
      .Field("time", &Self::time)
      .Field("easing", &Self::easing)
      .Field("scaleTime", &Self::scaleTime)
      .Field("scaleAnimationCurve", &Self::scaleAnimationCurve)
      .Field("fadeTime", &Self::fadeTime)
      .Field("fadeEasing", &Self::fadeEasing);
}

void FloatingTextUpgradesBehavior::Activate(const std::string& text, float scaleMultiplier,
                                            engine::Color color) {
  // Lets go of the target of the last use, so `FixToTarget` has to follow `Activate`, not precede
  // it.
  targetTransform_ = nullptr;
  Write(floatingText, text, color);
  // The last use may have faded the group to 0.
  containerCanvasGroup->alpha = 1;
  PopUp(*containerTransform, Vec3(scaleMultiplier), scaleTime, scaleAnimationCurve);
  DOFade(containerCanvasGroup, 0, fadeTime)->SetEasing(fadeEasing);
  // The container moves within its parent, which leaves the root free to follow a target. With the
  // root held at the target plus (0, 2, 0) and the container at (0, 0.5, 0), the two add up.
  containerTransform->SetLocalPosition(Vec3(0));
  DOLocalMove(containerTransform, offset, time)
      ->SetEasing(easing)
      ->OnComplete({this, &FloatingTextUpgradesBehavior::Leave});
}

// Replaces the color given to `Activate`, so call it afterwards. The fade works on the group's
// alpha and is not disturbed.
void FloatingTextUpgradesBehavior::SetIconAndColor(engine::Ref<engine::Sprite> sprite, engine::Color color) {
  iconImage->sprite = sprite;
  iconImage->color = floatingText->TextColor() = color;
}

void FloatingTextUpgradesBehavior::FixToTarget(engine::Ref<engine::Transform> target, Vec3 targetOffset) {
  targetTransform_ = target;
  targetOffset_ = targetOffset;
}

void FloatingTextUpgradesBehavior::OnLateFrame() {
  if (targetTransform_) GetTransform().SetPosition(targetTransform_->Position() + targetOffset_);
}

void FloatingTextUpgradesBehavior::Leave() {
  // Detached before it is given back, so that it doesn't stay under a parent it was given while in
  // use.
  GetTransform().SetParent(nullptr);
  Finish();
}

}  // namespace Pipkin
