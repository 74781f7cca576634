#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "pipkin/tween/ease.h"

namespace Pipkin {

/// Runs through a whole curve, whatever the time of its last key.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
 public:
  AnimationCurveEasingFunction() = default;
  explicit AnimationCurveEasingFunction(engine::Curve curve) : easingCurve_(std::move(curve)) { Init(); }

  void Init() { totalEasingTime_ = easingCurve_.Duration(); }
  float Interpolate(float p) const override { return easingCurve_.Evaluate(totalEasingTime_ * p); }

 protected:
  engine::Curve easingCurve_;
  float totalEasingTime_ = 0;
};

/// An authored curve that `Ease::Init` makes known by name.
class CustomEasingFunction final : public engine::Asset, public AnimationCurveEasingFunction {
 public:
  static void Describe(engine::Type<CustomEasingFunction>& type) {
    type.Field("name", &CustomEasingFunction::name).Field("easingCurve", &CustomEasingFunction::easingCurve_);
  }

  CustomEasingFunction() = default;
  CustomEasingFunction(std::string name, engine::Curve curve)
      : AnimationCurveEasingFunction(std::move(curve)), name(std::move(name)) {}

  std::string name;
};

}  // namespace Pipkin
