/*
 * Slides a button between its authored x and an x beyond the screen, keeping its y. Show and Hide
 * are the same slide with the ends swapped and a curve of their own. Init has to run first, while
 * the button still stands at its authored place, because it reads that place as the shown end.
 */
#include "pipkin/template/pages/ui_main_menu_button.h"

#include "engine/ui/controls/button.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"

namespace Pipkin {

void UIMainMenuButton::Describe(engine::Type<UIMainMenuButton>& type) {
  type.Field("rect", &UIMainMenuButton::rect_)
      .Field("button", &UIMainMenuButton::button_)
      .Field("showStoreAdButtonsCurve", &UIMainMenuButton::showStoreAdButtonsCurve_)
      .Field("hideStoreAdButtonsCurve", &UIMainMenuButton::hideStoreAdButtonsCurve_)
      .Field("showHideDuration", &UIMainMenuButton::showHideDuration_);
}

void UIMainMenuButton::Init(float rectXPosBehindOfTheScreen) {
  rectXPosBehindOfTheScreen_ = rectXPosBehindOfTheScreen;
  savedRectPosX_ = rect_->AnchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) {
  Slide(rectXPosBehindOfTheScreen_, savedRectPosX_, showStoreAdButtonsCurve_, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
  Slide(savedRectPosX_, rectXPosBehindOfTheScreen_, hideStoreAdButtonsCurve_, immediately);
}

void UIMainMenuButton::Slide(float from, float to, const engine::Curve& curve, bool immediately) {
  // A call made during a slide is dropped, not queued, and this holds for an immediate one too.
  if (ExistsAndActive(showHideCase_)) return;
  const float y = rect_->AnchoredPosition().y;
  // An animated slide first jumps to its start, so Show on a button already in view plays again
  // from the edge.
  rect_->SetAnchoredPosition({immediately ? to : from, y});
  if (immediately) return;
  showHideCase_ = DOAnchoredPosition(rect_, engine::Vec2(to, y), showHideDuration_)->SetCurveEasing(curve);
}

}  // namespace Pipkin
