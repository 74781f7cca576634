/*
 * Shows, hides and fills the single shared level label, with one flag for being on screen and
 * another for being on its way out.
 */
#include "pipkin/template/pages/ui_level_number_text.h"

#include "engine/core/format.h"
#include "engine/text/label.h"

namespace Pipkin {

void UILevelNumberText::OnCreate() {
  instance_ = this;
  levelNumberText_ = GetComponent<engine::Label>();
  uIScalableObject_ = UIScaleAnimation(GetTransform());
}

void UILevelNumberText::Show(bool immediately) {
  // A label that is leaving still counts as displayed, so the second flag is what lets it come
  // back.
  if (IsDisplayed() && !instance_->isLeaving_) return;
  instance_->SetDisplayed(true);
  instance_->uIScalableObject_.Show(1.05F, 0.5F, 0, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
  if (!IsDisplayed()) return;
  instance_->isLeaving_ = true;
  // Displayed turns false in the completion callback, so the text stays enabled while it shrinks.
  instance_->uIScalableObject_.Hide(1.05F, 0.5F, 0, immediately,
                                    {instance_, [] { instance_->SetDisplayed(false); }});
}

void UILevelNumberText::UpdateLevelNumber(int number) {
  levelNumberText_->text = engine::Format(LEVEL_LABEL, number);
}

void UILevelNumberText::SetDisplayed(bool displayed) {
  isDisplayed_ = displayed;
  isLeaving_ = false;
  levelNumberText_->SetEnabled(displayed);
}

}  // namespace Pipkin
