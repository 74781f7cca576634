/*
 * Animates the anchored position and size of a rectangle through PropertyCase or a class derived
 * from it. The derived classes replace Invoke but inherit DefaultComplete, which writes
 * resultValue. That makes resultValue the resting place even when the steps add a curve or a
 * random shift.
 */
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Component;
using engine::Curve;
using engine::RectTransform;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

struct AnchoredWithDepth {
  using Target = RectTransform;
  using Value = Vec3;

  static Vec3 Get(RectTransform& rect) { return {rect.AnchoredPosition(), rect.LocalPosition().z}; }
  static void Set(RectTransform& rect, Vec3 position) {
    // Only z is new here, x and y being written back as read; the anchored position goes last and
    // so decides x and y.
    rect.SetLocalPosition({Vec2(rect.LocalPosition()), position.z});
    rect.SetAnchoredPosition(position);
  }
};

using AnchoredPosition = PropertyCase<
    Accessors<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>>;
using AnchoredPosition3D = PropertyCase<AnchoredWithDepth>;
using SizeScale =
    PropertyCase<Accessors<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>>;

class AnchoredPositionWithVerticalOffset final : public AnchoredPosition {
 public:
  AnchoredPositionWithVerticalOffset(Ref<RectTransform> rect, Vec2 position, Curve offset)
      : AnchoredPosition(rect, position), offset_(std::move(offset)) {}

  // The position follows the eased progress, the curve the plain one. With linear easing, y going
  // from 0 to 80 and a curve value of 15 at 0.5, y shows as 40 + 15 = 55. A curve that ends at 0
  // meets the result without a jump.
  void Invoke(float) override { Show(Blended() + Vec2(0, offset_.Evaluate(State()))); }

 private:
  Curve offset_;
};

// Start and result are both the position at creation, so completing puts the rectangle back there.
class Shake final : public AnchoredPosition {
 public:
  Shake(Ref<RectTransform> rect, float magnitude)
      : AnchoredPosition(rect, rect->AnchoredPosition()), magnitude_(magnitude) {}

  void Invoke(float) override {
    // Shifts are taken from startValue and so do not add up. With magnitude 10 and eased progress
    // 0.5, the shift is at most 5.
    Show(startValue + engine::Random::InsideUnitCircle() * magnitude_ * EasedState());
  }

 private:
  float magnitude_;
};

}  // namespace

inline namespace RectTransformTweenCases {

TweenCasePtr DOAnchoredPosition(Ref<Component> element, Vec2 position, const Timing& timing) {
  return StartCase<AnchoredPosition>(timing, element->GetRectTransform(), position);
}

TweenCasePtr DOAnchoredPosition(Ref<Component> element, Vec3 position, const Timing& timing) {
  return StartCase<AnchoredPosition3D>(timing, element->GetRectTransform(), position);
}

TweenCasePtr DOAnchoredPositionWithVerticalOffset(Ref<Component> element, Vec2 position,
                                                  const Curve& verticalOffset, const Timing& timing) {
  return StartCase<AnchoredPositionWithVerticalOffset>(timing, element->GetRectTransform(), position,
                                                       verticalOffset);
}

TweenCasePtr DOAnchoredPositionShake(Ref<Component> element, float magnitude, const Timing& timing) {
  return StartCase<Shake>(timing, element->GetRectTransform(), magnitude);
}

TweenCasePtr DOSizeScale(Ref<Component> element, float factor, const Timing& timing) {
  // The result is fixed at the call: 200 by 100 with factor 1.5 goes to 300 by 150. A second call
  // midway multiplies the partly changed size.
  return StartCase<SizeScale>(timing, element->GetRectTransform(),
                              element->GetRectTransform()->SizeDelta() * factor);
}

TweenCasePtr DOSize(Ref<RectTransform> rect, Vec2 size, const Timing& timing) {
  return StartCase<SizeScale>(timing, rect, size);
}

}  // namespace RectTransformTweenCases
}  // namespace Pipkin
