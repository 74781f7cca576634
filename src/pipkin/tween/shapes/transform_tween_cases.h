#pragma once

#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

// Each starts a case on the transform of `component`, from the value that it has now.
namespace Pipkin {

/// The side that `DOLookAt2D` turns to the point. A flat picture's front is its right side.
enum class LookAtType { Up, Right, Forward };

inline namespace TransformTweenCases {

TweenCasePtr DOScale(engine::Ref<engine::Component> component, engine::Vec3 scale, const Timing& timing);
TweenCasePtr DOScale(engine::Ref<engine::Component> component, float scale, const Timing& timing);
TweenCasePtr DOScaleX(engine::Ref<engine::Component> component, float scale, const Timing& timing);
TweenCasePtr DOScaleY(engine::Ref<engine::Component> component, float scale, const Timing& timing);
TweenCasePtr DOScaleZ(engine::Ref<engine::Component> component, float scale, const Timing& timing);

/// To the first scale in `firstTime`, then to the second in `timing.time` more.
TweenCasePtr DOPushScale(engine::Ref<engine::Component> component, engine::Vec3 firstScale,
                         engine::Vec3 secondScale, float firstTime, const Timing& timing,
                         Ease::Type firstEasing = Ease::Type::Linear,
                         Ease::Type secondEasing = Ease::Type::Linear);
TweenCasePtr DOPushScale(engine::Ref<engine::Component> component, float firstScale, float secondScale,
                         float firstTime, const Timing& timing, Ease::Type firstEasing = Ease::Type::Linear,
                         Ease::Type secondEasing = Ease::Type::Linear);
/// From `min` to `max` and back, once.
TweenCasePtr DOPingPongScale(engine::Ref<engine::Component> component, float min, float max,
                             const Timing& timing, Ease::Type risingEasing, Ease::Type fallingEasing);

// In the world.
TweenCasePtr DOMove(engine::Ref<engine::Component> component, engine::Vec3 position, const Timing& timing);
TweenCasePtr DOMoveX(engine::Ref<engine::Component> component, float x, const Timing& timing);
TweenCasePtr DOMoveY(engine::Ref<engine::Component> component, float y, const Timing& timing);
TweenCasePtr DOMoveZ(engine::Ref<engine::Component> component, float z, const Timing& timing);
TweenCasePtr DOMoveXZ(engine::Ref<engine::Component> component, float x, float z, const Timing& timing);
/// Towards where the target is at each step.
TweenCasePtr DOMove(engine::Ref<engine::Component> component, engine::Ref<engine::Transform> target,
                    const Timing& timing);

TweenCasePtr DOLocalMove(engine::Ref<engine::Component> component, engine::Vec3 position,
                         const Timing& timing);
TweenCasePtr DOLocalMoveX(engine::Ref<engine::Component> component, float x, const Timing& timing);
TweenCasePtr DOLocalMoveY(engine::Ref<engine::Component> component, float y, const Timing& timing);
TweenCasePtr DOLocalMoveZ(engine::Ref<engine::Component> component, float z, const Timing& timing);

TweenCasePtr DOBezierMove(engine::Ref<engine::Component> component, engine::Vec3 end, engine::Vec3 control,
                          const Timing& timing);
TweenCasePtr DOBezierMove(engine::Ref<engine::Component> component, engine::Vec3 end,
                          engine::Vec3 firstControl, engine::Vec3 secondControl, const Timing& timing);
/// Bent towards a point at these offsets from halfway, as seen when looking at the end.
TweenCasePtr DOBezierMove(engine::Ref<engine::Component> component, engine::Vec3 end, float up, float right,
                          float forward, const Timing& timing);
TweenCasePtr DOBezierFollow(engine::Ref<engine::Component> component, engine::Ref<engine::Transform> target,
                            float up, float right, float forward, const Timing& timing);
/// Ever wilder about its place, to which it then returns.
TweenCasePtr DOShake(engine::Ref<engine::Component> component, float magnitude, const Timing& timing);
/// Completes within `minimumDistance` of the target.
TweenCasePtr DoFollow(engine::Ref<engine::Component> component, engine::Ref<engine::Transform> target,
                      float speed, float minimumDistance, const Timing& timing = Timing::kEndless);

// Angles blend as plain numbers from those read back in 0..360, so a tilt of -10 returns to 0 by a full turn.
// A `Quat` goes the short way.
TweenCasePtr DORotate(engine::Ref<engine::Component> component, engine::Vec3 degrees, const Timing& timing);
TweenCasePtr DORotate(engine::Ref<engine::Component> component, engine::Quat rotation, const Timing& timing);
TweenCasePtr DOLocalRotate(engine::Ref<engine::Component> component, engine::Vec3 degrees,
                           const Timing& timing);
TweenCasePtr DOLocalRotate(engine::Ref<engine::Component> component, engine::Quat rotation,
                           const Timing& timing);
TweenCasePtr DOLookAt(engine::Ref<engine::Component> component, engine::Vec3 point, const Timing& timing);
TweenCasePtr DOLookAt2D(engine::Ref<engine::Component> component, engine::Vec3 point, LookAtType type,
                        const Timing& timing);
/// By the frame's game time, even when the case is unscaled.
TweenCasePtr DORotateConstant(engine::Ref<engine::Component> component, engine::Vec3 degreesPerSecond,
                              const Timing& timing = Timing::kEndless);

}  // namespace TransformTweenCases

/// Points the z axis along `direction`, with y as far up as it can be.
engine::Quat LookRotation(engine::Vec3 direction);

}  // namespace Pipkin
