#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/rect_transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class Button;
}

namespace Pipkin {

/// A button that slides in from beyond the screen's edge. While it moves it takes no other order.
class UIMainMenuButton {
 public:
  static void Describe(engine::Type<UIMainMenuButton>& type);

  engine::Ref<engine::Button> Button() const { return button_; }

  /// Its authored place is the one on the screen.
  void Init(float rectXPosBehindOfTheScreen);
  void Show(bool immediately = false);
  void Hide(bool immediately = false);

 private:
  void Slide(float from, float to, const engine::Curve& curve, bool immediately);

  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::Button> button_;
  engine::Curve showStoreAdButtonsCurve_;
  engine::Curve hideStoreAdButtonsCurve_;
  float showHideDuration_ = 0;

  float savedRectPosX_ = 0;
  float rectXPosBehindOfTheScreen_ = 0;
  TweenCasePtr showHideCase_;
};

}  // namespace Pipkin
