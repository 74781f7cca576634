#pragma once

#include <vector>

#include "shell/platform/native/native_dialog.h"

/// The device's date and time pickers. A starting value out of range is clamped, and cancelling calls
/// nothing.
class NativePicker : public NativeDialog {
 public:
  static void Describe(engine::Type<NativePicker>& type);

  static void PickDate(int year, int month, int day, engine::Callback<int, int, int> picked);
  static void PickTime(int hour, int minute, engine::Callback<int, int> picked);

 private:
  struct Wheel {
    int value, lowest, highest;
  };

  static NativePicker& Create(std::vector<Wheel> wheels);
  void Ask(const std::string& title, engine::Callback<> accepted);
  void Turn(size_t wheel, int steps);
  void Refresh();

  /// Each holds the objects "Up", "Value" and "Down".
  std::vector<engine::Ref<engine::Transform>> columns_;
  std::vector<Wheel> wheels_;
};
