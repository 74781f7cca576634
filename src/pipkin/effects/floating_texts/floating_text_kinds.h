/*
 * Declares the animated kinds of floating text, which differ in how they appear, move and end. The
 * public fields tune the animation and are registered in `Describe`, while the private ones hold
 * the state of the present use.
 */
#pragma once

#include "engine/animation/curve.h"
#include "pipkin/effects/floating_texts/floating_text_base_behavior.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace Pipkin {

/// Pops up and rises.
class FloatingTextBehavior final : public FloatingTextBaseBehavior {
 public:
  static void Describe(engine::Type<FloatingTextBehavior>& type);

  // Added to the position that the text has when it is activated.
  engine::Vec3 offset{0};
  float time = 0;
  Ease::Type easing = Ease::Type::Linear;
  float scaleTime = 0;
  engine::Curve scaleAnimationCurve;

  void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;
  /// At that share of the rise, if one is running.
  void AddOnTimeReached(float share, SimpleCallback callback);
  void SetText(const std::string& text);
  void Reset();

 private:
  // Both are kept so that `Reset` can stop them before the object is used again.
  TweenCasePtr scaleTween_;
  TweenCasePtr moveTween_;
};

/// Appears large and tilted to either side, then settles.
class FloatingTextHitBehavior final : public FloatingTextBaseBehavior {
 public:
  static void Describe(engine::Type<FloatingTextHitBehavior>& type);

  // This label gets the text; `textRef` is not used by this kind.
  engine::Ref<engine::AnyLabel> floatingText;
  // How long the tilted pose is held before it settles.
  float delay = 0;
  // How long the text stays after it has turned upright.
  float disableDelay = 0;
  float startScale = 1;
  float time = 0;
  Ease::Type easing = Ease::Type::Linear;
  // Runs alongside `time`, and doesn't put off the end.
  float scaleTime = 0;
  Ease::Type scaleEasing = Ease::Type::Linear;

  void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;

 private:
  void Settle();
  void Linger();
};

/// Pops up and stays with a target.
class FollowingTextBehavior final : public FloatingTextBaseBehavior {
 public:
  static void Describe(engine::Type<FollowingTextBehavior>& type);

  engine::Ref<engine::AnyLabel> floatingText;
  float scaleTime = 0;
  engine::Curve scaleAnimationCurve;

  using FloatingTextBaseBehavior::Activate;
  // An overload, not an override. A spawn through the controller runs the inherited version with
  // three arguments, which writes to `textRef` and completes at once, so this one has to be called
  // as well to start following.
  void Activate(engine::Ref<engine::Transform> target, engine::Vec3 offset);
  // Stops the following but leaves the text active.
  void Unload() { followTransform_ = nullptr; }

 private:
  void OnFrame() override;

  engine::Ref<engine::Transform> followTransform_;
  engine::Vec3 followOffset_{0};
};

/// An icon with a label, which rise and fade.
class FloatingTextUpgradesBehavior final : public FloatingTextBaseBehavior {
 public:
  static void Describe(engine::Type<FloatingTextUpgradesBehavior>& type);

  // Popped up and moved in place of the root, which follows the target.
  engine::Ref<engine::Transform> containerTransform;
  engine::Ref<engine::CanvasGroup> containerCanvasGroup;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::AnyLabel> floatingText;
  engine::Vec3 offset{0};
  float time = 0;
  Ease::Type easing = Ease::Type::Linear;
  float scaleTime = 0;
  engine::Curve scaleAnimationCurve;
  // The fade starts together with the rise, so whatever exceeds `time` is not seen.
  float fadeTime = 0;
  Ease::Type fadeEasing = Ease::Type::Linear;

  void Activate(const std::string& text, float scaleMultiplier, engine::Color color) override;
  void SetIconAndColor(engine::Ref<engine::Sprite> sprite, engine::Color color);
  /// Until it is activated again.
  void FixToTarget(engine::Ref<engine::Transform> target, engine::Vec3 targetOffset);

 private:
  void OnLateFrame() override;
  void Leave();

  engine::Ref<engine::Transform> targetTransform_;
  engine::Vec3 targetOffset_{0};
};

}  // namespace Pipkin
