#pragma once

#include <optional>
#include <unordered_map>

#include "pipkin/template/haptics/haptic_wrapper.h"
#include "shell/platform/native/vibrator.h"

namespace Pipkin {

class AndroidHapticWrapper final : public BaseHapticWrapper {
 public:
  using AndroidHapticPattern = Vibration;

  void Init() override;
  void Play(float duration, float intensity) override;
  void Play(const std::string& patternID) override;
  /// The first pattern of an id stays.
  void RegisterPattern(const HapticPattern& pattern) override;

 private:
  bool HasAmplitudes() const;

  std::unordered_map<int, AndroidHapticPattern> registeredPatterns_;
  /// None until the vibrator has been reached, and on a device without one: then nothing plays.
  std::optional<int> sdkVersion_;
};

}  // namespace Pipkin
