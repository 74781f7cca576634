#pragma once

#include "shell/windows/menu_window.h"

class SettingsButton;

/// The window "Settings", a tab of the navigation bar.
class SettingsUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<SettingsUI>& type);

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  void UpdateSettingsButtons();
  /// Going back would leave no window, so it selects the "Home" tab.
  void OnBackKey() override;

 private:
  std::vector<engine::Ref<SettingsButton>> settingsButtons_;
};
