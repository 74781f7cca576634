/*
 * Polls Escape each frame and hands a press to at most one receiver: OnFrame stops at the first
 * that fits, and a blocked press is dropped. PassToWindows takes over in scenes that have a
 * MenuController and no open popup.
 */
#include "shell/back_key/back_key.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/events/player_action.h"
#include "shell/popups/popup_navigation_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"

using namespace engine;
using Glimmerbark::RivirevarerManager::PopupNavigationController;
using VantorFramework::MenuController;

namespace {

void PassToWindows(MenuController& windows) {
  const auto top = windows.MenuSystem()->CurrentWindow();
  if (!top) return windows.AskToQuit();
  // A window with ignoresBackKey swallows the press; it does not fall through to AskToQuit.
  if (!top->ignoresBackKey) top->OnBackKey();
}

}  // namespace

void BackKey::OnFrame() {
  // The key is tested first, so that the searches in IsBlocked run only on a press.
  if (!Input::KeyPressed(Key::Escape) || IsBlocked()) return;
  const engine::PlayerAction action;
  const auto popups = FindComponent<PopupNavigationController>();
  if (popups && popups->IsAnyPopupOpen()) return popups->PopNavigationItem();
  if (const auto windows = MenuController::Instance()) return PassToWindows(*windows);
  if (popups) popups->AskToQuit();
}

bool BackKey::IsBlocked() {
  return !PopupNavigationController::AllowBackButton || IsMenuDialogActive() ||
         std::ranges::any_of(FindComponents<IBackKeyBlocker>(), &IBackKeyBlocker::BlocksBackKey);
}

bool BackKey::IsMenuDialogActive() {
  // Looked up by name until it is found, then kept.
  if (!menuDialog_) menuDialog_ = FindObject("MenuDialog");
  return menuDialog_ && menuDialog_->ActiveInHierarchy();
}
