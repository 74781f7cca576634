/*
 * Passes the four animation events of a window on to two kinds of listener: lists of authored
 * calls, and the overrides of a derived class. The first kind subscribes in OnStart to the window
 * that ResolveWindow gives, the second in OnCreate to the MenuWindow that GetComponent finds.
 */
#include "shell/windows/window_listeners.h"

namespace VantorFramework {

using namespace engine;

void WindowEventHandler::Describe(Type<WindowEventHandler>& type) {
  DescribeChoice(type)
      .Field("OnStartShowAnimation", &WindowEventHandler::OnStartShowAnimation)
      .Field("OnFinishShowAnimation", &WindowEventHandler::OnFinishShowAnimation)
      .Field("OnStartHideAnimation", &WindowEventHandler::OnStartHideAnimation)
      .Field("OnFinishHideAnimation", &WindowEventHandler::OnFinishHideAnimation);
}

void WindowEventHandler::OnStart() {
  const auto window = ResolveWindow();
  Answer(window->OnStartShowAnimation, OnStartShowAnimation);
  Answer(window->OnFinishShowAnimation, OnFinishShowAnimation);
  Answer(window->OnStartHideAnimation, OnStartHideAnimation);
  Answer(window->OnFinishHideAnimation, OnFinishHideAnimation);
}

void WindowEventHandler::Answer(MenuBaseEvent& event, CallList<>& calls) {
  // Holds the list by reference, which works because OnStart passes members of this same
  // component. Enabled() is asked at each event, so disabling the component silences it without
  // unsubscribing.
  event.Add(this, [this, &calls] {
    if (Enabled()) calls.Invoke();
  });
}

Ref<MenuWindow> WindowImpBase::menuWindow() {
  // An empty result is not kept, so the next call searches again.
  if (!menuWindow_) menuWindow_ = GetComponent<MenuWindow>();
  return menuWindow_;
}

void WindowImpBase::OnCreate() {
  const auto window = menuWindow();
  window->OnStartShowAnimation.Add(this, &WindowImpBase::OnStartShowAnimation);
  window->OnFinishShowAnimation.Add(this, &WindowImpBase::OnFinishShowAnimation);
  window->OnStartHideAnimation.Add(this, &WindowImpBase::OnStartHideAnimation);
  window->OnFinishHideAnimation.Add(this, &WindowImpBase::OnFinishHideAnimation);
}

}  // namespace VantorFramework
