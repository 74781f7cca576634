/*
 * Plain data for single vibrations and for timed patterns, with the field descriptions that let
 * events and patterns be written as JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/types/type.h"

// Times are in seconds, intensities from 0 to 1.
namespace Pipkin {

struct HapticData {
  float Duration = 0;
  float Intensity = 0;
};

struct HapticEvent {
  static void Describe(engine::Type<HapticEvent>& type) {
    type.Field("Intensity", &HapticEvent::Intensity)
        .Field("Sharpness", &HapticEvent::Sharpness)
        .Field("StartTime", &HapticEvent::StartTime)
        .Field("Duration", &HapticEvent::Duration);
  }

  float Intensity = 0;
  // Neither the Android nor the web conversion reads this.
  float Sharpness = 0;
  // Counted from the start of the pattern, not from the end of the previous event.
  float StartTime = 0;
  float Duration = 0;
};

struct HapticPattern {
  static void Describe(engine::Type<HapticPattern>& type) {
    type.Field("ID", &HapticPattern::ID).Field("Pattern", &HapticPattern::Pattern);
  }

  std::string ID;
  /// In the order of their times.
  std::vector<HapticEvent> Pattern;
};

}  // namespace Pipkin
