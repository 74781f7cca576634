/*
 * Declares the popup that asks about leaving and hands the answer to whoever listens, so it needs
 * no knowledge of the page.
 */
#pragma once

#include "pipkin/core/simple_callback.h"
#include "pipkin/ui/pages/ui_page.h"

namespace engine {
class Button;
}

namespace Pipkin {

/// Asks whether to leave the level. Author it inactive.
class UILevelQuitPopUp final : public engine::Component, public IPopupWindow {
 public:
  static void Describe(engine::Type<UILevelQuitPopUp>& type);

  engine::Event<> OnCancelExitEvent;
  engine::Event<> OnConfirmExitEvent;

  // Read from the object's own active flag, which Show and Hide set, so there is no second state
  // to keep in step.
  bool IsOpened() const override { return GetObject().ActiveSelf(); }

  void Show();
  void Hide();
  void ExitPopCloseButton() { Answer(OnCancelExitEvent); }
  void ExitPopUpConfirmExitButton() { Answer(OnConfirmExitEvent); }

 private:
  void OnCreate() override;

  void Answer(const engine::Event<>& answer);

  engine::Ref<engine::Button> closeSmallButton_;
  engine::Ref<engine::Button> closeBigButton_;
  engine::Ref<engine::Button> confirmButton_;
};

}  // namespace Pipkin
