/*
 * Binds TweenBehavior to scale, rotation, anchored position, colour and alpha. TargetValue is read
 * once on creation, SetTargetValue puts the start value in place before each loop, and TweenTo
 * starts the tween, while the base handles delay, easing and looping.
 */
#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "pipkin/tween/behaviors/tween_behavior.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"

namespace Pipkin {

// With type From and a target of 0, an object of scale 1 jumps to 0 when enabled and grows back to
// 1.
class ScaleTweenBehavior final : public TweenBehavior<engine::Transform, engine::Vec3> {
  engine::Vec3 TargetValue() override { return TargetComponent()->LocalScale(); }
  void SetTargetValue(engine::Vec3 value) override { TargetComponent()->SetLocalScale(value); }
  TweenCasePtr TweenTo(engine::Vec3 value) override { return DOScale(TargetComponent(), value, duration); }
};

/// Its angles are those in the world.
class RotateTweenBehavior final : public TweenBehavior<engine::Transform, engine::Vec3> {
  // Reading and writing must use the same space; local angles in one of them would make the object
  // jump under a turned parent.
  engine::Vec3 TargetValue() override { return TargetComponent()->EulerAngles(); }
  void SetTargetValue(engine::Vec3 value) override { TargetComponent()->SetEulerAngles(value); }
  TweenCasePtr TweenTo(engine::Vec3 value) override { return DORotate(TargetComponent(), value, duration); }
};

// With type To, a rest at (0, 0), a target of (0, 50) and Increment loops, it moves from 0 to 50,
// then from 50 to 100.
class AnchoredPositionTweenBehavior final : public TweenBehavior<engine::RectTransform, engine::Vec2> {
  engine::Vec2 TargetValue() override { return TargetComponent()->AnchoredPosition(); }
  void SetTargetValue(engine::Vec2 value) override { TargetComponent()->SetAnchoredPosition(value); }
  TweenCasePtr TweenTo(engine::Vec2 value) override {
    return DOAnchoredPosition(TargetComponent(), value, duration);
  }
};

class ColorTweenBehavior final : public TweenBehavior<engine::Graphic, engine::Color> {
  engine::Color TargetValue() override { return TargetComponent()->color; }
  void SetTargetValue(engine::Color value) override { TargetComponent()->color = value; }
  TweenCasePtr TweenTo(engine::Color value) override { return DOColor(TargetComponent(), value, duration); }
};

// Needs a CanvasGroup on its own object, where TargetComponent looks for it.
class FadeTweenBehavior final : public TweenBehavior<engine::CanvasGroup, float> {
  float TargetValue() override { return TargetComponent()->alpha; }
  void SetTargetValue(float value) override { TargetComponent()->alpha = value; }
  TweenCasePtr TweenTo(float value) override { return DOFade(TargetComponent(), value, duration); }
};

}  // namespace Pipkin
