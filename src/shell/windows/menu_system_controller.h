#pragma once

#include <deque>
#include <vector>

#include "shell/windows/menu_window.h"

namespace VantorFramework {

struct WindowQueuedStruct {
  engine::Ref<MenuWindow> window;
  UITransitionType showTransitionType = UITransitionType::Default;
};

/// Keeps the windows that are showing and those that wait for their turn. A window shows from the start of
/// its show to the start of its hide. A refused request is logged, changes nothing and returns none.
class MenuSystemController : public engine::Component {
 public:
  static void Describe(engine::Type<MenuSystemController>& type);

  float showAnimationTime = 0.3F;
  float hideAnimationTime = 0.1F;
  UITransitionType showTransitionType = UITransitionType::ScaleChange;
  float inputDelay = 0.3F;
  float showWindowDelay = 0;

  engine::Ref<MenuWindow> ShowWindow(engine::Ref<MenuWindow> window, UITransitionType transitionType,
                                     bool hideOtherWindows);
  void HideWindow(engine::Ref<MenuWindow> window);
  void GoBack();
  void CloseAll();

  // A queued window is shown once no other is, and the last one's hide is over.
  engine::Ref<MenuWindow> AddWindowToQueue(engine::Ref<MenuWindow> window, UITransitionType transitionType);
  engine::Ref<MenuWindow> AddWindowAtQueueStart(engine::Ref<MenuWindow> window,
                                                UITransitionType transitionType);
  void CheckWindowQueue();
  void OnWindowClosed(engine::Ref<MenuWindow> /*window*/) { CheckWindowQueue(); }

  bool IsShowingWindow(engine::Ref<MenuWindow> window) const;
  bool IsQueuedWindow(engine::Ref<MenuWindow> window) const;
  /// In the order they were shown.
  const std::vector<engine::Ref<MenuWindow>>& ShownWindows() const { return windowsHistory_; }
  engine::Ref<MenuWindow> CurrentWindow() const;
  /// False for `inputDelay` seconds after each change of windows.
  bool CanHandleInput() const;

 private:
  using Queue = std::deque<WindowQueuedStruct>;

  void OnCreate() override;
  engine::Ref<MenuWindow> Enqueue(Queue::iterator place, WindowQueuedStruct entry);

  double lastInputTime_ = 0;
  std::vector<engine::Ref<MenuWindow>> windowsHistory_;
  Queue windowsQueue_;
};

}  // namespace VantorFramework
