#pragma once

#include <limits>

namespace Pipkin {

/// Follows how quickly an effect is repeated, so that it can be thinned out, or rise with each repeat.
class PlayStreak {
 public:
  /// False when the last play that counted was less than `minDelay` ago.
  bool TryPlay(double now, float minDelay) {
    if (now < lastPlayedTime_ + minDelay) return false;
    lastPlayedTime_ = now;
    return true;
  }

  /// The share of `steps` that the streak has climbed. It is 0 again after a pause longer than `resetTime`.
  float Climb(double now, int steps, float resetTime) {
    currentStep_ = now > lastStepTime_ ? 0 : currentStep_ + 1;
    lastStepTime_ = now + resetTime;
    return steps > 0 ? float(currentStep_) / float(steps) : 0;
  }

 private:
  static constexpr double kNever = std::numeric_limits<float>::lowest();

  double lastPlayedTime_ = kNever;
  int currentStep_ = 0;
  /// Until when the next play continues the streak.
  double lastStepTime_ = kNever;
};

}  // namespace Pipkin
