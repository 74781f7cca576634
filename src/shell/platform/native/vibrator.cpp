#include "shell/platform/native/vibrator.h"

#include "engine/host/application.h"

namespace {

constexpr int kDefaultApiLevel = 34;

}  // namespace

bool Vibrator::IsPresent() { return engine::Application::GetSettings().Flag("device.vibrator", true); }

int Vibrator::ApiLevel() {
  return int(engine::Application::GetSettings().Number("device.apiLevel", kDefaultApiLevel));
}

void Vibrator::Vibrate(const Vibration& vibration) {
  const auto& [milliseconds, amplitudes] = vibration;
  if (milliseconds.empty() || milliseconds.size() != amplitudes.size() ||
      std::ranges::min(milliseconds) < 0 || std::ranges::min(amplitudes) < 0 ||
      std::ranges::max(amplitudes) > kStrongest) {
    throw std::invalid_argument("A vibration needs a length and an amplitude of 0 to 255 for each stretch");
  }
  if (IsPresent()) vibrated.Invoke(vibration);
}

void Vibrator::PlayPreset(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact:
      return Vibrate({{20}, {60}});
    case HapticPreset::MediumImpact:
      return Vibrate({{40}, {140}});
    case HapticPreset::HeavyImpact:
      return Vibrate({{80}, {kStrongest}});
  }
}
