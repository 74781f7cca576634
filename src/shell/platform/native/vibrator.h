#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"

/// Stretches of vibration, one after the other.
struct Vibration {
  std::vector<std::int64_t> milliseconds;
  /// One for each stretch: 0 is a pause, 1 the faintest and 255 the strongest.
  std::vector<int> amplitudes;

  bool operator==(const Vibration&) const = default;
};

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor. Whatever has one listens to `vibrated`; on a desktop nothing does.
class Vibrator {
 public:
  static constexpr int kStrongest = 255;

  static inline engine::Event<const Vibration&> vibrated;

  /// Whether the device has a motor at all: the setting "device.vibrator". Without one, vibrations go
  /// nowhere.
  static bool IsPresent();
  /// The Android API level that the device reports: the setting "device.apiLevel".
  static int ApiLevel();

  /// Throws `std::invalid_argument` unless there is a stretch, and each has a length and an amplitude in
  /// range.
  static void Vibrate(const Vibration& vibration);
  static void PlayPreset(HapticPreset preset);
};
