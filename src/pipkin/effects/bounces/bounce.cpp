/*
 * Plays scale curves on a transform by means of a tween. `Run` starts a case that moves from a
 * start point to the end of the curves, and on each step the case calls the virtual `BounceTween`
 * to show the scale there. On completion it shows the end point and then calls `OnFinished`. The
 * bounce keeps the running case, so `Stop` has to come before a new `Run`.
 */
#include "pipkin/effects/bounces/bounce.h"

#include "pipkin/tween/shapes/tween_case_function.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {
namespace {

constexpr float kDepthStep = 0.05F;
constexpr float kSearchStep = 0.01F;
constexpr float kSearchTolerance = 0.01F;
/// A curve with a leap in it may never come near enough.
constexpr int kDeepestSearch = 10;

}  // namespace

/// Its bounce kills it before going, so the reference holds.
class BounceBase::TweenCaseBounce final : public TweenCaseFunction<engine::Transform, float> {
 public:
  TweenCaseBounce(BounceBase& bounce, float start)
      : TweenCaseFunction(bounce.transform_, 1), bounce_(bounce) {
    startValue = start;
  }

  // A start of 0.4 that is halfway through its easing reads the curves at 0.7.
  void Invoke(float) override { bounce_.BounceTween(Blend(startValue, resultValue, EasedState())); }
  void DefaultComplete() override {
    bounce_.BounceTween(resultValue);
    bounce_.OnFinished();
  }

 private:
  BounceBase& bounce_;
};

void BounceBase::Describe(engine::Type<BounceBase>& type) {
  type.Field("bounceDuration", &BounceBase::bounceDuration)
      .Field("bounceScaleX", &BounceBase::bounceScaleX)
      .Field("bounceScaleY", &BounceBase::bounceScaleY)
      .Field("bounceScaleZ", &BounceBase::bounceScaleZ);
}

TweenCasePtr BounceBase::Run(float start) {
  return bounceCase_ = StartCase<TweenCaseBounce>(bounceDuration, *this, start);
}

// The exchange empties the handle, so a second call has nothing left to kill.
bool BounceBase::Stop() { return KillActive(std::exchange(bounceCase_, nullptr)); }

engine::Vec3 BounceBase::ScaleAt(float t) const {
  return {bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)};
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
  Stop();
  Run(0)->OnComplete(std::move(onComplete));
}

void JuicyBounce::Describe(engine::Type<JuicyBounce>& type) {
  type.Base<BounceBase>().Field("maxBounceDepth", &JuicyBounce::maxBounceDepth);
}

void JuicyBounce::Bounce() {
  // Depth grows only when a bounce was cut short: 1, then 1.05, then 1.1, up to the maximum.
  if (Stop()) bounceDepth_ = std::min(bounceDepth_ + kDepthStep, maxBounceDepth);
  Run(GetStartBounceTime());
}

void JuicyBounce::BounceTween(float t) {
  bounceValue_ = t;
  // At depth 2 a scale of 1.2 shows as 1.44 and 0.8 as 0.64, while 1 stays 1.
  transform_->SetLocalScale(glm::pow(ScaleAt(t), engine::Vec3(bounceDepth_)));
}

void JuicyBounce::Clear() {
  Stop();
  OnFinished();
}

float JuicyBounce::GetStartBounceTime(int depth) const {
  const float target = bounceScaleY.Evaluate(bounceValue_);
  // The step is 0.01 at depth 0, 0.001 at depth 1 and 0.0005 at depth 2.
  const float step = depth == 0 ? kSearchStep : kSearchStep / float(depth * 10);
  for (float t = 0; t <= 1; t += step) {
    if (std::abs(bounceScaleY.Evaluate(t) - target) < kSearchTolerance) return t;
  }
  return depth < kDeepestSearch ? GetStartBounceTime(depth + 1) : bounceValue_;
}

void JuicyBounce::OnFinished() {
  // At 0 the next search matches on its first try, so that bounce plays from the beginning.
  bounceValue_ = 0;
  bounceDepth_ = 1;
}

}  // namespace Pipkin
