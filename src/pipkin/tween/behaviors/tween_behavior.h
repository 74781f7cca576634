#pragma once

#include "engine/animation/curve.h"
#include "pipkin/tween/shapes/tween_case_function.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {

enum class LoopType { Repeat, Yoyo, Increment };

/// Whether the authored value is where the tween starts, or where it ends.
enum class TweenTargetType { From, To };

/// Animates one value of its own object while it is enabled, between what it was at first and `target`.
template <class TTarget, class TValue>
class TweenBehavior : public engine::Component {
 public:
  static void Describe(engine::Type<TweenBehavior>& description) {
    description.Field("duration", &TweenBehavior::duration)
        .Field("delay", &TweenBehavior::delay)
        .Field("easing", &TweenBehavior::easing)
        .Field("hasCustomCurve", &TweenBehavior::hasCustomCurve)
        .Field("customCurve", &TweenBehavior::customCurve)
        .Field("loopAmount", &TweenBehavior::loopAmount)
        .Field("loopType", &TweenBehavior::loopType)
        .Field("type", &TweenBehavior::type)
        .Field("target", &TweenBehavior::target);
  }

  float duration = 0;
  /// Before the first loop only.
  float delay = 0;
  Ease::Type easing = Ease::Type::Linear;
  bool hasCustomCurve = false;
  engine::Curve customCurve;
  /// 0 or less is for ever.
  int loopAmount = 1;
  LoopType loopType = LoopType::Repeat;
  TweenTargetType type = TweenTargetType::From;
  TValue target{};

 protected:
  engine::Ref<TTarget> TargetComponent() {
    if (!targetComponent_) targetComponent_ = GetComponent<TTarget>();
    return targetComponent_;
  }

 private:
  virtual TValue TargetValue() = 0;
  virtual void SetTargetValue(TValue value) = 0;
  /// Starts a `TweenCaseFunction<TTarget, TValue>` that lasts `duration`.
  virtual TweenCasePtr TweenTo(TValue value) = 0;

  void OnCreate() override { initialValue_ = TargetValue(); }

  void OnEnable() override {
    startValue_ = initialValue_;
    endValue_ = target;
    if (type == TweenTargetType::From) std::swap(startValue_, endValue_);
    loopId_ = 0;
    StartLoop(delay);
  }

  void OnDisable() override { KillActive(tweenCase_); }

  void StartLoop(float loopDelay) {
    SetTargetValue(startValue_);
    tweenCase_ = TweenTo(endValue_)->SetDelay(loopDelay);
    // Angles read back in 0..360, which would turn a loop from -10 or from 360 into something else.
    dynamic_cast<TweenCaseFunction<TTarget, TValue>&>(*tweenCase_).startValue = startValue_;
    hasCustomCurve ? tweenCase_->SetCurveEasing(customCurve) : tweenCase_->SetEasing(easing);
    if (++loopId_ != loopAmount) tweenCase_->OnComplete({this, &TweenBehavior::OnComplete});
  }

  void OnComplete() {
    if (loopType == LoopType::Yoyo) std::swap(startValue_, endValue_);
    if (loopType == LoopType::Increment) IncrementLoopChangeValues();
    StartLoop(0);
  }

  void IncrementLoopChangeValues() {
    startValue_ = std::exchange(endValue_, endValue_ + (endValue_ - startValue_));
  }

  engine::Ref<TTarget> targetComponent_;
  int loopId_ = 0;
  TweenCasePtr tweenCase_;
  TValue initialValue_{};
  TValue startValue_{};
  TValue endValue_{};
};

}  // namespace Pipkin
