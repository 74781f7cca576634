/*
 * Registers the scene's windows by id and turns requests, by id or by reference, into calls on the
 * `MenuSystemController` beside it. That one decides and keeps what is showing or queued; here are
 * just the dictionary and the relayed events. Registration runs on creation, so lookups by id find
 * nothing before then. A request by id is resolved to a window first and then takes the same path
 * as one by reference.
 */
#include "shell/windows/menu_controller.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "shell/windows/menu_system_controller.h"

namespace VantorFramework {

using namespace engine;

namespace {

// Adds an event system with its input module only when the scene has none, so that an authored one
// is kept.
void EnsureEventSystem() {
  if (FindComponent<EventSystem>()) return;
  const auto object = SceneObject::Create("EventSystem");
  object->AddComponent<EventSystem>();
  object->AddComponent<InputModule>();
}

}  // namespace

// `HideWindow` is overloaded, so a small function picks the version that takes an id.
void MenuController::Describe(Type<MenuController>& type) {
  type.Field("menuWindows", &MenuController::menuWindows)
      .Operation("GoBack", &MenuController::GoBack)
      .Operation(
          "HideWindow", +[](MenuController& self, const std::string& id) { self.HideWindow(id); });
}

void MenuController::OnCreate() {
  instance_ = this;
  if (menuWindows.empty()) menuWindows = GetComponentsInChildren<MenuWindow>(Inactive::Include);
  // A duplicate id ends the loop: the windows listed after it are neither registered, relayed nor
  // activated here.
  for (const Window window : menuWindows) {
    if (!RegisterWindow(*window)) break;
  }
  EnsureEventSystem();
}

bool MenuController::RegisterWindow(MenuWindow& window) {
  // One call both tests and inserts. The first window with an id keeps it, and the later one is
  // left untouched.
  if (!menuWindowsDictionary_.try_emplace(window.ID(), window).second) {
    LogError("Windows dictionary already contains id: {}", window.ID());
    return false;
  }
  Relay(window.OnStartShowAnimation, OnStartShowWindow);
  Relay(window.OnFinishShowAnimation, OnFinishShowWindow);
  Relay(window.OnStartHideAnimation, OnStartHideWindow);
  Relay(window.OnFinishHideAnimation, OnFinishHideWindow);
  // A window hides by its canvas, not its object, so one that was authored inactive is switched on
  // here. Its direct parent follows, since an inactive parent would keep it off.
  window.GetObject().SetActive(true);
  if (const auto parent = window.GetTransform().Parent()) parent->GetObject().SetActive(true);
  return true;
}

// The handler holds a reference to `to`, which must therefore outlive the subscription. The events
// passed in are members of this controller.
void MenuController::Relay(MenuBaseEvent& from, MenuControllerEvent& to) {
  from.Add(this, [&to] { to.Invoke(); });
}

Ref<MenuWindow> MenuController::ShowWindow(Window screenToShow, bool hideOtherWindows,
                                           UITransitionType transitionType) {
  return MenuSystem()->ShowWindow(screenToShow, transitionType, hideOtherWindows);
}

// An unknown id is logged twice, by the lookup and then by the menu system, which refuses the null
// window. The other overloads that take an id behave alike.
Ref<MenuWindow> MenuController::ShowWindow(std::string_view windowID, bool hideOtherWindows,
                                           UITransitionType transitionType) {
  return ShowWindow(GetWindowByID(windowID), hideOtherWindows, transitionType);
}

void MenuController::HideWindow(Window window) { MenuSystem()->HideWindow(window); }

void MenuController::HideWindow(std::string_view windowID) { HideWindow(GetWindowByID(windowID)); }

Ref<MenuWindow> MenuController::AddWindowToQueue(Window window, UITransitionType transitionType) {
  return MenuSystem()->AddWindowToQueue(window, transitionType);
}

Ref<MenuWindow> MenuController::AddWindowToQueue(std::string_view windowID, UITransitionType transitionType) {
  return AddWindowToQueue(GetWindowByID(windowID), transitionType);
}

Ref<MenuWindow> MenuController::AddWindowAtQueueStart(Window window, UITransitionType transitionType) {
  return MenuSystem()->AddWindowAtQueueStart(window, transitionType);
}

Ref<MenuWindow> MenuController::AddWindowAtQueueStart(std::string_view windowID,
                                                      UITransitionType transitionType) {
  return AddWindowAtQueueStart(GetWindowByID(windowID), transitionType);
}

void MenuController::GoBack() { MenuSystem()->GoBack(); }

// Asking again while the quit window shows is refused with a logged error, and no second one
// opens.
void MenuController::AskToQuit() { ShowWindow(WindowIDs::QUIT_GAME_WINDOW_ID, false); }

// The map's transparent comparison lets the view be looked up without building a string.
Ref<MenuWindow> MenuController::GetWindowByID(std::string_view windowID) const {
  const auto found = menuWindowsDictionary_.find(windowID);
  if (found != menuWindowsDictionary_.end()) return found->second;
  LogError("Windows dictionary does not contains id: {}", windowID);
  return nullptr;
}

// An unknown id logs an error and counts as not showing.
bool MenuController::IsWindowShowing(std::string_view windowID) {
  return MenuSystem()->IsShowingWindow(GetWindowByID(windowID));
}

// Looks at the listed windows only; one that was handed straight to the menu system without being
// listed does not count.
bool MenuController::IsShowingAnyWindow() {
  return std::ranges::any_of(menuWindows,
                             [this](Window window) { return MenuSystem()->IsShowingWindow(window); });
}

Ref<MenuSystemController> MenuController::MenuSystem() {
  if (!menuSystem_) menuSystem_ = GetComponent<MenuSystemController>();
  return menuSystem_;
}

}  // namespace VantorFramework
