/*
 * Gives buttons one shared click entry, behind which each kind supplies its own action.
 */
#pragma once

#include "shell/windows/window_choice.h"

namespace VantorFramework {

/// What a click does. The `Button` beside it calls "UIButton.OnButtonClick".
class UIButton : public engine::Component {
 public:
  static void Describe(engine::Type<UIButton>& type);

  // Not virtual, so the operation registered once on `UIButton` serves every derived button, which
  // overrides `HandleButtonClick` instead.
  void OnButtonClick() { HandleButtonClick(); }

 protected:
  virtual void HandleButtonClick() = 0;
};

class MenuButton : public UIButton, public WindowChoice {
 public:
  static void Describe(engine::Type<MenuButton>& type);

  bool hideOtherWindows = true;

 protected:
  void HandleButtonClick() override;
};

class BackButton : public UIButton {
 protected:
  void HandleButtonClick() override;
};

class QuitButton : public UIButton {
 protected:
  void HandleButtonClick() override;
};

}  // namespace VantorFramework
