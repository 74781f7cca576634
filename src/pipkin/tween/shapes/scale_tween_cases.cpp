/*
 * Animates local scale, as a whole, on one axis, or in two legs. The plain cases are PropertyCase
 * aliases over one accessor pair. PushScale and PingPongScale derive from the whole-scale case,
 * choose the leg and its easing themselves in Invoke, and leave the final write of resultValue to
 * the inherited DefaultComplete.
 */
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Component;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

using LocalScale = Accessors<Transform, &Transform::LocalScale, &Transform::SetLocalScale>;

using Scale = PropertyCase<LocalScale>;
using ScaleX = PropertyCase<OneOf<LocalScale, &Vec3::x>>;
using ScaleY = PropertyCase<OneOf<LocalScale, &Vec3::y>>;
using ScaleZ = PropertyCase<OneOf<LocalScale, &Vec3::z>>;

// Needs a duration that covers both legs, which DOPushScale sets right after the start. The easing
// of the Timing has no part in the steps, since they use State() and not EasedState().
class PushScale final : public Scale {
 public:
  PushScale(Ref<Transform> transform, Vec3 firstScale, Vec3 secondScale, float firstTime,
            Ease::Type firstEasing, Ease::Type secondEasing)
      : Scale(transform, secondScale),
        firstScale_(firstScale),
        firstTime_(firstTime),
        firstEasing_(firstEasing),
        secondEasing_(secondEasing) {}

  void Invoke(float) override {
    // With legs of 0.2 and 0.3 the duration is 0.5. Progress 0.2 is 0.1 elapsed, halfway through
    // the first leg; progress 0.7 is 0.35 elapsed, halfway through the second.
    const float elapsed = Duration() * State();
    if (elapsed <= firstTime_) {
      Show(Blend(startValue, firstScale_,
                 Ease::Interpolate(engine::InverseLerp(0, firstTime_, elapsed), firstEasing_)));
    } else {
      const float t = engine::InverseLerp(firstTime_, Duration(), elapsed);
      Show(Blend(firstScale_, resultValue, Ease::Interpolate(t, secondEasing_)));
    }
  }

 private:
  Vec3 firstScale_;
  float firstTime_;
  Ease::Type firstEasing_;
  Ease::Type secondEasing_;
};

// resultValue holds the minimum, which is both where the steps begin and where completion ends.
// The scale that the transform had before is not blended from, so the first step leaves it at
// once.
class PingPongScale final : public Scale {
 public:
  PingPongScale(Ref<Transform> transform, float min, float max, Ease::Type rising, Ease::Type falling)
      : Scale(transform, Vec3(min)), max_(max), rising_(rising), falling_(falling) {}

  void Invoke(float deltaTime) override {
    // Time is summed from the steps and not taken from State(), so this must run exactly once per
    // step.
    elapsed_ += deltaTime;
    const float half = Duration() / 2;
    if (elapsed_ < half) {
      // With duration 1, scales 1 to 1.2 and linear easing, 0.25 elapsed gives 0.5 of the rise,
      // 1.1; 0.75 elapsed gives 1.1 again on the way down.
      Show(Blend(resultValue, max_, Ease::Interpolate(elapsed_ / half, rising_)));
    } else {
      Show(Blend(max_, resultValue,
                 Ease::Interpolate(engine::InverseLerp(half, Duration(), elapsed_), falling_)));
    }
  }

 private:
  // A vector although the constructor takes one number, because Blend needs both ends to have the
  // same type as resultValue.
  Vec3 max_;
  Ease::Type rising_;
  Ease::Type falling_;
  float elapsed_ = 0;
};

}  // namespace

inline namespace TransformTweenCases {

TweenCasePtr DOScale(Ref<Component> component, Vec3 scale, const Timing& timing) {
  return StartCase<Scale>(timing, component->GetTransform(), scale);
}

TweenCasePtr DOScale(Ref<Component> component, float scale, const Timing& timing) {
  return StartCase<Scale>(timing, component->GetTransform(), Vec3(scale));
}

TweenCasePtr DOScaleX(Ref<Component> component, float scale, const Timing& timing) {
  // The other axes are read afresh and written back at each step, so cases for different axes can
  // run together on one transform.
  return StartCase<ScaleX>(timing, component->GetTransform(), scale);
}

TweenCasePtr DOScaleY(Ref<Component> component, float scale, const Timing& timing) {
  return StartCase<ScaleY>(timing, component->GetTransform(), scale);
}

TweenCasePtr DOScaleZ(Ref<Component> component, float scale, const Timing& timing) {
  return StartCase<ScaleZ>(timing, component->GetTransform(), scale);
}

TweenCasePtr DOPushScale(Ref<Component> component, Vec3 firstScale, Vec3 secondScale, float firstTime,
                         const Timing& timing, Ease::Type firstEasing, Ease::Type secondEasing) {
  // `timing.time` is the length of the second leg alone, so the duration is replaced by the sum of
  // both; without that the legs would be cut at the wrong moments.
  return StartCase<PushScale>(timing, component->GetTransform(), firstScale, secondScale, firstTime,
                              firstEasing, secondEasing)
      ->SetDuration(firstTime + timing.time);
}

TweenCasePtr DOPushScale(Ref<Component> component, float firstScale, float secondScale, float firstTime,
                         const Timing& timing, Ease::Type firstEasing, Ease::Type secondEasing) {
  return DOPushScale(component, Vec3(firstScale), Vec3(secondScale), firstTime, timing, firstEasing,
                     secondEasing);
}

TweenCasePtr DOPingPongScale(Ref<Component> component, float min, float max, const Timing& timing,
                             Ease::Type risingEasing, Ease::Type fallingEasing) {
  return StartCase<PingPongScale>(timing, component->GetTransform(), min, max, risingEasing, fallingEasing);
}

}  // namespace TransformTweenCases
}  // namespace Pipkin
