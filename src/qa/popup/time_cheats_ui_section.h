#pragma once

#include "qa/popup/cheats_ui_section.h"
#include "qa/popup/page_controls.h"

/// The page that shifts the game clock, until the game is closed.
class TimeCheatsUISection : public CheatsUISection {
 public:
  static void Describe(engine::Type<TimeCheatsUISection>& type);

  engine::Ref<engine::Label> currentTimeText, overwrittenTimeText;
  engine::Ref<engine::InputField> daysInputField, hoursInputField;
  engine::Ref<engine::Button> overwriteTimeButton, resetTimeButton, reloadSceneButton;

 protected:
  void OnCreate() override;
  /// Drops the shift.
  void OnStart() override;
  void OnFrame() override;

  /// Throws, with the shift as it was, for a field that is no number or a date outside the calendar.
  virtual void OnOverwriteHoursButtonClick();
  virtual void OnResetTimeButtonClick();
  virtual void OnReloadSceneButtonClick();
};
