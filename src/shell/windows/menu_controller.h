#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/windows/menu_window.h"
#include "shell/windows/window_ids.h"

namespace VantorFramework {

class MenuSystemController;

using MenuControllerEvent = engine::Event<>;

/// The scene's windows by id: the way to show and hide them. It needs a `MenuSystemController` beside it.
class MenuController : public engine::Component {
 public:
  using Window = engine::Ref<MenuWindow>;

  static void Describe(engine::Type<MenuController>& type);
  /// The one that was created last.
  static engine::Ref<MenuController> Instance() { return instance_; }

  // Raised whenever any window raises its own.
  MenuControllerEvent OnStartShowWindow;
  MenuControllerEvent OnFinishShowWindow;
  MenuControllerEvent OnStartHideWindow;
  MenuControllerEvent OnFinishHideWindow;
  /// When none is listed, it is filled with every window below this object.
  std::vector<Window> menuWindows;

  // A request that is refused logs an error and returns none.
  Window ShowWindow(Window screenToShow, bool hideOtherWindows,
                    UITransitionType transitionType = UITransitionType::Default);
  Window ShowWindow(std::string_view windowID, bool hideOtherWindows,
                    UITransitionType transitionType = UITransitionType::Default);
  void HideWindow(Window window);
  void HideWindow(std::string_view windowID);
  Window AddWindowToQueue(Window window, UITransitionType transitionType = UITransitionType::Default);
  Window AddWindowToQueue(std::string_view windowID,
                          UITransitionType transitionType = UITransitionType::Default);
  Window AddWindowAtQueueStart(Window window, UITransitionType transitionType = UITransitionType::Default);
  Window AddWindowAtQueueStart(std::string_view windowID,
                               UITransitionType transitionType = UITransitionType::Default);
  /// Hides the window that was shown last.
  void GoBack();
  /// Shows "QuitGame" over whatever is showing.
  void AskToQuit();

  // An id that no window has is an error.
  Window GetWindowByID(std::string_view windowID) const;
  bool IsWindowShowing(std::string_view windowID);
  bool IsShowingAnyWindow();

  engine::Ref<MenuSystemController> MenuSystem();

 private:
  void OnCreate() override;
  bool RegisterWindow(MenuWindow& window);
  void Relay(MenuBaseEvent& from, MenuControllerEvent& to);

  static inline engine::Ref<MenuController> instance_;
  std::map<std::string, Window, std::less<>> menuWindowsDictionary_;
  engine::Ref<MenuSystemController> menuSystem_;
};

}  // namespace VantorFramework
