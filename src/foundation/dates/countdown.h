#pragma once

#include "engine/core/rounding.h"
#include "foundation/dates/time_utils.h"

/// The seconds that a countdown shows, on the game clock.
struct Countdown {
  static constexpr float kTickSeconds = 0.5F;

  /// Never negative. It is a tenth too long, so that a tick which comes a little late skips no number.
  static double SecondsUntil(engine::DateTime end) {
    return std::max(TimerUtils::TimeUntil(end).TotalSeconds() + 0.1, 0.0);
  }
  static int WholeSecondsUntil(engine::DateTime end) {
    return engine::SaturatingCast<int>(SecondsUntil(end));
  }
  /// Such as "03h 07m", in the player's language.
  static std::string Text(int seconds) {
    return Puddlewhisk::TimerManager::TimeUtils::GetTimeLeftText(engine::TimeSpan::FromSeconds(seconds));
  }
};
