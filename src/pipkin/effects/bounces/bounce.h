#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// What the bounces share: a curve over 0..1 for the scale of each axis. A bounce is a field of the component
/// that plays it, and ends with it.
class BounceBase {
 public:
  static void Describe(engine::Type<BounceBase>& type);

  BounceBase() = default;
  BounceBase(const BounceBase&) = delete;
  virtual ~BounceBase() { Stop(); }

  float bounceDuration = 0;
  engine::Curve bounceScaleX = engine::Curve::Constant(1);
  engine::Curve bounceScaleY = engine::Curve::Constant(1);
  engine::Curve bounceScaleZ = engine::Curve::Constant(1);

  void Init(engine::Ref<engine::Transform> transform) { transform_ = transform; }
  /// Shows the curves at `t`.
  virtual void BounceTween(float t) = 0;

 protected:
  /// Runs from `start` to the end of the curves.
  TweenCasePtr Run(float start);
  /// False when none was running.
  bool Stop();
  engine::Vec3 ScaleAt(float t) const;

  engine::Ref<engine::Transform> transform_;

 private:
  class TweenCaseBounce;

  virtual void OnFinished() {}

  TweenCasePtr bounceCase_;
};

class SimpleBounce final : public BounceBase {
 public:
  /// Starts again; the callback of a bounce that is interrupted is not called.
  void Bounce(SimpleCallback onComplete = {});
  void BounceTween(float t) override { transform_->SetLocalScale(ScaleAt(t)); }
  void Clear() { Stop(); }
};

/// Deepens each time that it is interrupted, and goes on from the scale that it has.
class JuicyBounce final : public BounceBase {
 public:
  static void Describe(engine::Type<JuicyBounce>& type);

  float maxBounceDepth = 2;

  void Bounce();
  void BounceTween(float t) override;
  void Clear();

  /// The earliest point of the y curve that has its present value. Each `depth` searches more finely.
  float GetStartBounceTime(int depth = 0) const;

 private:
  void OnFinished() override;

  float bounceValue_ = 0;
  /// The curves are raised to this power.
  float bounceDepth_ = 1;
};

}  // namespace Pipkin
