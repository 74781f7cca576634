#pragma once

#include "puzzle/windows/choice_window.h"

class SettingsButton;

/// The window "Pause": the three switches, resume, restart, and the way to the shop once that is open.
class PauseUI : public ChoiceWindow {
 public:
  static void Describe(engine::Type<PauseUI>& type);

  void UpdateSettingsButtons();
  void EnableMainMenuButton();

  void Resume();
  void Restart();
  void ReturnToMainMenu();
  void OnBackKey() override { Resume(); }

 private:
  void OnOpened() override;
  void OnScreenCovered();

  std::vector<engine::Ref<SettingsButton>> settingsButtons_;
  engine::Ref<engine::SceneObject> returnToMainMenuButton_;
};
