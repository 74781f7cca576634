#pragma once

#include "shell/windows/menu_window.h"

/// The window "Credits". Its list is active, and so scrolls, only while the window can be seen.
class CreditsUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<CreditsUI>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::SceneObject> creditsScrollView_;
};
