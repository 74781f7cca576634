#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Questions to the game clock.
class TimerUtils {
 public:
  static bool TimeHasPassed(engine::DateTime targetTime) {
    return TimeUntil(targetTime) <= engine::TimeSpan();
  }
  static engine::TimeSpan TimeUntil(engine::DateTime targetTime);

  /// 0 at the start and 100 at the end, and beyond those before and after.
  static double GetPercentageRemainingTime(engine::DateTime startDate, engine::DateTime endDate);

  /// The two largest units, down to minutes and seconds; nothing once the time is up. `format` is the key of
  /// a localized number format, or empty for plain numbers.
  static std::string GetRaminingTimeForSpan(engine::TimeSpan spanLeft, std::string_view format = {});
};

namespace Puddlewhisk::TimerManager {

class TimeUtils {
 public:
  static bool TimeHasPassed(engine::DateTime targetTime) { return TimerUtils::TimeHasPassed(targetTime); }
  static engine::TimeSpan TimePassedSince(engine::DateTime time) { return -TimerUtils::TimeUntil(time); }

  /// Whether the device's clock, not the game's, is within that many days from this year's `day` of `month`.
  static bool IsDateInTimeLapse(int day, int month, int availableDays);

  /// Throws `FormatError`.
  static engine::DateTime ConvertStringToDateTime(std::string_view text) {
    return engine::DateTime::Parse(text);
  }

  /// Such as "2d 5h", "03h 07m", "04m 09s" or "09s", in the player's language; nothing once the time is up.
  static std::string GetTimeLeftText(engine::TimeSpan spanLeft);
};

}  // namespace Puddlewhisk::TimerManager
