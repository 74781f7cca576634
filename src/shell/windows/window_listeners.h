#pragma once

#include "shell/windows/window_choice.h"

namespace VantorFramework {

/// Answers the animation events of any window with authored calls, while it is enabled.
class WindowEventHandler : public engine::Component, public WindowChoice {
 public:
  static void Describe(engine::Type<WindowEventHandler>& type);

  engine::CallList<> OnStartShowAnimation;
  engine::CallList<> OnFinishShowAnimation;
  engine::CallList<> OnStartHideAnimation;
  engine::CallList<> OnFinishHideAnimation;

 private:
  void OnStart() override;
  void Answer(MenuBaseEvent& event, engine::CallList<>& calls);
};

/// A base for code that follows the window on its own object.
class WindowImpBase : public engine::Component {
 public:
  engine::Ref<MenuWindow> menuWindow();

 protected:
  void OnCreate() override;

  virtual void OnStartShowAnimation() = 0;
  virtual void OnFinishShowAnimation() = 0;
  virtual void OnStartHideAnimation() = 0;
  virtual void OnFinishHideAnimation() = 0;

 private:
  engine::Ref<MenuWindow> menuWindow_;
};

}  // namespace VantorFramework
