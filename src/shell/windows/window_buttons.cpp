/*
 * Turns clicks into requests to the last created `MenuController`, or quits the application.
 */
#include "shell/windows/window_buttons.h"

#include "engine/host/application.h"

namespace VantorFramework {

void UIButton::Describe(engine::Type<UIButton>& type) {
  type.Operation("OnButtonClick", &UIButton::OnButtonClick);
}

void MenuButton::Describe(engine::Type<MenuButton>& type) {
  DescribeChoice(type.Base<UIButton>()).Field("hideOtherWindows", &MenuButton::hideOtherWindows);
}

void MenuButton::HandleButtonClick() {
  // No transition is named, so the menu system's configured type applies. A window that is already
  // showing is refused.
  MenuController::Instance()->ShowWindow(ResolveWindow(), hideOtherWindows);
}

void BackButton::HandleButtonClick() { MenuController::Instance()->GoBack(); }

void QuitButton::HandleButtonClick() { engine::Application::Quit(); }

}  // namespace VantorFramework
