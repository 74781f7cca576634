/*
 * Holds the helpers that wrappers share and the platform variants that log, check or convert
 * instead of vibrating.
 */
#include "pipkin/template/haptics/haptic_wrapper.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/types/field_json.h"
#include "pipkin/template/haptics/haptic.h"

namespace Pipkin {

// Catches only what derives from `std::exception`. The log gets the caller's message, not the
// exception's own text.
void BaseHapticWrapper::Try(const std::function<void()>& action, std::string_view errorMessage) {
  try {
    action();
  } catch (const std::exception&) {
    engine::LogError("[Haptic]: {0}", errorMessage);
  }
}

void BaseHapticWrapper::Log(std::string_view message) {
  if (Haptic::VerboseLogging()) engine::Log("[Haptic]: {0}", message);
}

void EditorHapticWrapper::Play(float duration, float intensity) {
  Log(engine::Format("Play method invoked (Duration: {0}; Intensity: {1})!", duration, intensity));
}

void EditorHapticWrapper::Play(const std::string& patternID) {
  Log(fmt::format("Play method invoked (PatternID: {0})!", patternID));
}

void EditorHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  Log(fmt::format("Pattern with ID: {0} is registered!", pattern.ID));
}

void AppleHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  if (engine::ToJson(pattern).empty())
    engine::LogWarning("[Haptic]: Failed to register pattern with ID: {0}!", pattern.ID);
}

// The list must start with a vibration, so a late first event is preceded by one of length 0.
// Events at 0.5 for 0.25 s and at 1 for 0.5 s give 0, 500, 250, 250, 500. Intensities are dropped.
std::vector<int> WebHapticWrapper::ConvertPattern(const HapticPattern& pattern) {
  std::vector<int> milliseconds;
  float end = 0;
  for (const HapticEvent& event : pattern.Pattern) {
    // An event that overlaps the previous one gets a pause of 0, which is still added to keep the
    // turns in step.
    const int pause = std::max(0, int((event.StartTime - end) * 1000));
    if (milliseconds.empty() && pause > 0) milliseconds.push_back(0);
    if (!milliseconds.empty()) milliseconds.push_back(pause);
    milliseconds.push_back(int(event.Duration * 1000));
    end = event.StartTime + event.Duration;
  }
  return milliseconds;
}

}  // namespace Pipkin
