/*
 * Decides which windows show, through a history of open ones, newest last, and a queue of waiting
 * ones. A show adds to the history and starts the window's animation; a hide removes the window
 * first and animates afterwards. When a hide completes, its callback checks the queue, which moves
 * on only while the history is empty. Each accepted show or hide also restarts the input delay.
 */
#include "shell/windows/menu_system_controller.h"

#include <algorithm>

#include "engine/prelude.h"
#include "shell/pools/pool_manager.h"

namespace VantorFramework {

using namespace engine;

namespace {

Ref<MenuWindow> Refuse(std::string_view reason) {
  LogError(reason);
  return nullptr;
}

}  // namespace

void MenuSystemController::Describe(Type<MenuSystemController>& type) {
  type.Field("showAnimationTime", &MenuSystemController::showAnimationTime)
      .Field("hideAnimationTime", &MenuSystemController::hideAnimationTime)
      .Field("showTransitionType", &MenuSystemController::showTransitionType)
      .Field("inputDelay", &MenuSystemController::inputDelay)
      .Field("showWindowDelay", &MenuSystemController::showWindowDelay)
      .Operation("GoBack", &MenuSystemController::GoBack)
      .Operation("CloseAll", &MenuSystemController::CloseAll);
}

void MenuSystemController::OnCreate() { PoolManager::Instance()->Initialize(); }

Ref<MenuWindow> MenuSystemController::ShowWindow(Ref<MenuWindow> window, UITransitionType transitionType,
                                                 bool hideOtherWindows) {
  if (!window) return Refuse("Cant show a null window");
  if (IsShowingWindow(window)) return Refuse("Cant show a window that is already showing");
  // Must come before the new window joins the history, or it would be closed along with the
  // others.
  if (hideOtherWindows) CloseAll();
  if (transitionType == UITransitionType::Default) transitionType = showTransitionType;

  // Listed before `Show`, since a listener of the start event may hide the window at once, and
  // `HideWindow` accepts only listed ones.
  windowsHistory_.push_back(window);
  // When others are closed, the new window waits for their hide: with the default times it starts
  // after 0 + 0.1 seconds and takes 0.3 more.
  window->Show(showAnimationTime, transitionType,
               showWindowDelay + (hideOtherWindows ? hideAnimationTime : 0));
  lastInputTime_ = Time::UnscaledNow();
  return window;
}

void MenuSystemController::HideWindow(Ref<MenuWindow> window) {
  if (!window) return LogError("Cant hide a null window");
  // Removed before the animation, because an instant hide completes inside `Hide`, and the queue
  // would still find this window in the history.
  if (std::erase(windowsHistory_, window) == 0) return LogError("Cant hide a window that is not showing");
  window->Hide(hideAnimationTime, window->myEntryAnimation,
               {this, [this, window] { OnWindowClosed(window); }});
  lastInputTime_ = Time::UnscaledNow();
}

void MenuSystemController::GoBack() {
  if (const auto window = CurrentWindow()) HideWindow(window);
}

// Ends because each `GoBack` takes the newest window off the history. A queued window that an
// instant hide lets in on the way is closed too.
void MenuSystemController::CloseAll() {
  while (CurrentWindow()) GoBack();
}

Ref<MenuWindow> MenuSystemController::AddWindowToQueue(Ref<MenuWindow> window,
                                                       UITransitionType transitionType) {
  return Enqueue(windowsQueue_.end(), {window, transitionType});
}

Ref<MenuWindow> MenuSystemController::AddWindowAtQueueStart(Ref<MenuWindow> window,
                                                            UITransitionType transitionType) {
  return Enqueue(windowsQueue_.begin(), {window, transitionType});
}

// `place` must point into the queue as it is now; the checks above the insertion leave the queue
// alone, so it stays valid. If nothing is showing, the front entry is shown before this returns.
Ref<MenuWindow> MenuSystemController::Enqueue(Queue::iterator place, WindowQueuedStruct entry) {
  if (!entry.window) return Refuse("Cant add a null window to queue");
  if (IsQueuedWindow(entry.window)) return Refuse("Cant add a window that is already queued");
  windowsQueue_.insert(place, entry);
  CheckWindowQueue();
  return entry.window;
}

void MenuSystemController::CheckWindowQueue() {
  if (CurrentWindow() || windowsQueue_.empty()) return;
  // Copied, since `pop_front` destroys the entry. It leaves the queue before the show, whose
  // listeners may queue windows themselves.
  const WindowQueuedStruct next = windowsQueue_.front();
  windowsQueue_.pop_front();
  ShowWindow(next.window, next.showTransitionType, false);
}

bool MenuSystemController::IsShowingWindow(Ref<MenuWindow> window) const {
  return window && std::ranges::count(windowsHistory_, window) > 0;
}

bool MenuSystemController::IsQueuedWindow(Ref<MenuWindow> window) const {
  return window && std::ranges::count(windowsQueue_, window, &WindowQueuedStruct::window) > 0;
}

Ref<MenuWindow> MenuSystemController::CurrentWindow() const {
  return windowsHistory_.empty() ? nullptr : windowsHistory_.back();
}

// With the default delay, a change at second 10 blocks input up to and including 10.3.
bool MenuSystemController::CanHandleInput() const {
  return Time::UnscaledNow() > lastInputTime_ + inputDelay;
}

}  // namespace VantorFramework
