#pragma once

#include "engine/scene/component.h"
#include "pipkin/core/duo.h"
#include "pipkin/template/feedback/play_streak.h"

namespace Pipkin {

/// A vibration, as a field of a component.
class HapticHandler {
 public:
  static void Describe(engine::Type<HapticHandler>& type);

  float duration = 0.1F;
  float intensity = 0;
  /// The fields below count only with this.
  bool advancedSettings = false;
  float minDelay = 0;
  /// Quick repeats climb through the range.
  bool dynamicIntensity = false;
  DuoFloat intensityRange{0.2F, 1};
  int intensitySteps = 10;
  float intensityResetTime = 1;

  void Play();

 private:
  PlayStreak streak_;
};

/// A sample whose operations, bound to buttons, play each kind of vibration.
class HapticTestController final : public engine::Component {
 public:
  static void Describe(engine::Type<HapticTestController>& type);

  HapticHandler longHapticHandler;
};

}  // namespace Pipkin
