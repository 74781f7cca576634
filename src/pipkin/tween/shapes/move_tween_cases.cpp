/*
 * Builds the tweens that move a transform. Accessor types say which position is read and written:
 * world, local, a single axis or the ground plane. PropertyCase makes a tween of them, and the
 * classes derived from it change how a step is worked out, for moving goals, curves and shaking.
 * The functions at the end choose a case and pass it to StartCase with the component's transform
 * and the timing.
 */
#include "engine/core/motion.h"
#include "engine/core/random.h"
#include "pipkin/core/bezier.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Component;
using engine::Ref;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

using WorldPosition = Accessors<Transform, &Transform::Position, &Transform::SetPosition>;
using LocalPosition = Accessors<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;

// Joins world x and z in one value, so the second part of the Vec2 is z, not height.
struct GroundPosition {
  using Target = Transform;
  using Value = Vec2;

  static Vec2 Get(Transform& target) { return {target.Position().x, target.Position().z}; }
  // The height is read again at each write, so another tween may change y at the same time.
  static void Set(Transform& target, Vec2 xz) { target.SetPosition({xz[0], target.Position().y, xz[1]}); }
};

using Position = PropertyCase<WorldPosition>;
using PositionX = PropertyCase<OneOf<WorldPosition, &Vec3::x>>;
using PositionY = PropertyCase<OneOf<WorldPosition, &Vec3::y>>;
using PositionZ = PropertyCase<OneOf<WorldPosition, &Vec3::z>>;
using PositionXZ = PropertyCase<GroundPosition>;
using LocalMove = PropertyCase<LocalPosition>;
using LocalPositionX = PropertyCase<OneOf<LocalPosition, &Vec3::x>>;
using LocalPositionY = PropertyCase<OneOf<LocalPosition, &Vec3::y>>;
using LocalPositionZ = PropertyCase<OneOf<LocalPosition, &Vec3::z>>;

// Adds the offset to the midpoint, turned to face from start to end. Between (0, 0, 0) and (0, 0,
// 10), an offset of (0, 3, 0) gives (0, 3, 5).
Vec3 ControlPoint(Vec3 start, Vec3 end, Vec3 offset) {
  return (start + end) / 2.0F + LookRotation(end - start) * offset;
}

/// It also ends when the transform that it heads for is gone.
class PositionTransform : public Position {
 public:
  // The goal must exist here, as its position is read for the base class. Later steps ask for it
  // anew.
  PositionTransform(Ref<Transform> transform, Ref<Transform> goal)
      : Position(transform, goal->Position()), goal_(goal) {}

  bool Validate() const override { return Position::Validate() && goal_; }
  // Blends from the fixed start to where the goal is now. If the goal moves from x = 10 to x = 20,
  // a start at 0 and a state of 0.5 give 10 instead of 5.
  void Invoke(float) override { Show(Blend(startValue, Goal(), EasedState())); }
  // Lands on the goal's present position, which may differ from the one given to the base class.
  void DefaultComplete() override { Show(Goal()); }

 protected:
  // Dereferences goal_, so it may be called only while Validate holds.
  Vec3 Goal() const { return goal_->Position(); }

 private:
  Ref<Transform> goal_;
};

// One control point makes a quadratic curve, two a cubic. The control points pull the path without
// lying on it: with both ends at height 0 and one control at height 4, the middle is at height 2.
class BezierPosition final : public Position {
 public:
  BezierPosition(Ref<Transform> transform, Vec3 end, Vec3 first, std::optional<Vec3> second = {})
      : Position(transform, end), first_(first), second_(std::move(second)) {}

  void Invoke(float) override {
    Show(second_ ? Bezier::EvaluateCubic(startValue, first_, *second_, resultValue, EasedState())
                 : Bezier::EvaluateQuadratic(startValue, first_, resultValue, EasedState()));
  }

 private:
  Vec3 first_;
  std::optional<Vec3> second_;
};

class BezierFollow final : public PositionTransform {
 public:
  BezierFollow(Ref<Transform> transform, Ref<Transform> goal, Vec3 offset)
      : PositionTransform(transform, goal), offset_(offset) {}

  // The control point is worked out at each step, so the whole curve bends along with a moving
  // goal while its start stays fixed.
  void Invoke(float) override {
    Show(Bezier::EvaluateQuadratic(startValue, ControlPoint(startValue, Goal(), offset_), Goal(),
                                   EasedState()));
  }

 private:
  Vec3 offset_;
};

class Follow final : public PositionTransform {
 public:
  Follow(Ref<Transform> transform, Ref<Transform> goal, float speed, float minimumDistance)
      : PositionTransform(transform, goal), speed_(speed), minimumDistance_(minimumDistance) {}

  // Speed sets the pace here, not the eased state: at speed 5, a step of 0.1 seconds covers at
  // most 0.5.
  void Invoke(float deltaTime) override {
    // Steps from the present position, so a move made by other code in between is kept.
    const Vec3 next = engine::MoveTowards(tweenObject->Position(), Goal(), speed_ * deltaTime);
    Show(next);
    if (glm::distance(next, Goal()) <= minimumDistance_) Complete();
  }
  // Left empty so that the transform stays at its minimum distance; the inherited version would
  // snap it onto the goal.
  void DefaultComplete() override {}

 private:
  float speed_;
  float minimumDistance_;
};

class Shake final : public Position {
 public:
  Shake(Ref<Transform> transform, float magnitude)
      : Position(transform, transform->Position()), magnitude_(magnitude) {}

  // Picks a new random direction at each step, at a distance of magnitude times eased state: 2 and
  // 0.25 give 0.5. Offsets are taken from startValue, so they do not add up to a drift.
  void Invoke(float) override {
    Show(startValue + engine::Random::OnUnitSphere() * magnitude_ * EasedState());
  }

 private:
  float magnitude_;
};

}  // namespace

inline namespace TransformTweenCases {

TweenCasePtr DOMove(Ref<Component> component, Vec3 position, const Timing& timing) {
  return StartCase<Position>(timing, component->GetTransform(), position);
}

TweenCasePtr DOMoveX(Ref<Component> component, float x, const Timing& timing) {
  return StartCase<PositionX>(timing, component->GetTransform(), x);
}

TweenCasePtr DOMoveY(Ref<Component> component, float y, const Timing& timing) {
  return StartCase<PositionY>(timing, component->GetTransform(), y);
}

TweenCasePtr DOMoveZ(Ref<Component> component, float z, const Timing& timing) {
  return StartCase<PositionZ>(timing, component->GetTransform(), z);
}

TweenCasePtr DOMoveXZ(Ref<Component> component, float x, float z, const Timing& timing) {
  return StartCase<PositionXZ>(timing, component->GetTransform(), Vec2(x, z));
}

// Unlike the overload that takes a point, this one heads for the target wherever it moves, and
// ends early if the target goes.
TweenCasePtr DOMove(Ref<Component> component, Ref<Transform> target, const Timing& timing) {
  return StartCase<PositionTransform>(timing, component->GetTransform(), target);
}

// The position is relative to the parent, so the path moves along with it.
TweenCasePtr DOLocalMove(Ref<Component> component, Vec3 position, const Timing& timing) {
  return StartCase<LocalMove>(timing, component->GetTransform(), position);
}

TweenCasePtr DOLocalMoveX(Ref<Component> component, float x, const Timing& timing) {
  return StartCase<LocalPositionX>(timing, component->GetTransform(), x);
}

TweenCasePtr DOLocalMoveY(Ref<Component> component, float y, const Timing& timing) {
  return StartCase<LocalPositionY>(timing, component->GetTransform(), y);
}

TweenCasePtr DOLocalMoveZ(Ref<Component> component, float z, const Timing& timing) {
  return StartCase<LocalPositionZ>(timing, component->GetTransform(), z);
}

TweenCasePtr DOBezierMove(Ref<Component> component, Vec3 end, Vec3 control, const Timing& timing) {
  return StartCase<BezierPosition>(timing, component->GetTransform(), end, control);
}

TweenCasePtr DOBezierMove(Ref<Component> component, Vec3 end, Vec3 firstControl, Vec3 secondControl,
                          const Timing& timing) {
  return StartCase<BezierPosition>(timing, component->GetTransform(), end, firstControl, secondControl);
}

// The control point is worked out once, from the component's position at the time of the call. The
// offsets arrive as up, right, forward and are reordered to x right, y up, z forward.
TweenCasePtr DOBezierMove(Ref<Component> component, Vec3 end, float up, float right, float forward,
                          const Timing& timing) {
  return StartCase<BezierPosition>(
      timing, component->GetTransform(), end,
      ControlPoint(component->GetTransform().Position(), end, {right, up, forward}));
}

// Passes on the offset itself, not a control point, since BezierFollow needs it again whenever the
// target has moved.
TweenCasePtr DOBezierFollow(Ref<Component> component, Ref<Transform> target, float up, float right,
                            float forward, const Timing& timing) {
  return StartCase<BezierFollow>(timing, component->GetTransform(), target, Vec3(right, up, forward));
}

TweenCasePtr DOShake(Ref<Component> component, float magnitude, const Timing& timing) {
  return StartCase<Shake>(timing, component->GetTransform(), magnitude);
}

TweenCasePtr DoFollow(Ref<Component> component, Ref<Transform> target, float speed, float minimumDistance,
                      const Timing& timing) {
  return StartCase<Follow>(timing, component->GetTransform(), target, speed, minimumDistance);
}

}  // namespace TransformTweenCases
}  // namespace Pipkin
