/*
 * Turns the popup's three buttons into two events, cancel and confirm, and reports its opening and
 * closing to the page controller.
 */
#include "pipkin/template/pages/ui_level_quit_pop_up.h"

#include "engine/ui/controls/button.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

void UILevelQuitPopUp::Describe(engine::Type<UILevelQuitPopUp>& type) {
  type.Field("closeSmallButton", &UILevelQuitPopUp::closeSmallButton_)
      .Field("closeBigButton", &UILevelQuitPopUp::closeBigButton_)
      .Field("confirmButton", &UILevelQuitPopUp::confirmButton_);
}

void UILevelQuitPopUp::OnCreate() {
  closeSmallButton_->onClick.Add(this, &UILevelQuitPopUp::ExitPopCloseButton);
  closeBigButton_->onClick.Add(this, &UILevelQuitPopUp::ExitPopCloseButton);
  confirmButton_->onClick.Add(this, &UILevelQuitPopUp::ExitPopUpConfirmExitButton);
}

void UILevelQuitPopUp::Show() {
  GetObject().SetActive(true);
  UIController::OnPopupWindowOpened(this);
}

void UILevelQuitPopUp::Hide() {
  GetObject().SetActive(false);
  UIController::OnPopupWindowClosed(this);
}

void UILevelQuitPopUp::Answer(const engine::Event<>& answer) {
  PlayButtonSound();
  // Listeners run while the popup is still open. UIGame's cancel listener hides it as well, so the
  // Hide that follows can meet a popup already closed.
  answer.Invoke();
  Hide();
}

}  // namespace Pipkin
