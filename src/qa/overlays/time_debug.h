#pragma once

#include "engine/scene/component.h"

namespace engine {
class InputField;
class Label;
class Toggle;
}  // namespace engine

/// Shows the game clock with the testers' offset, and sets that offset in whole hours.
class TimeDebug : public engine::Component {
 public:
  static void Describe(engine::Type<TimeDebug>& type);

  // Each may be none.
  engine::Ref<engine::Label> DateTimeUI, DateTime;
  engine::Ref<engine::InputField> OverwritenHours;
  /// Shows and hides `DateTimeUI`.
  engine::Ref<engine::Toggle> checkTimer;

  /// A text that is no integer changes nothing.
  void OverwriteHours();
  void ShowTimer(bool shown);

 private:
  void OnEnable() override;
  void OnFixedStep() override;
};
