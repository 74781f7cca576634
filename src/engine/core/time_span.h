#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text_formatter.h"

namespace engine {

/// A signed length of time in ticks of 100 nanoseconds. Arithmetic that leaves the range throws
/// `std::overflow_error`.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

  // These round to whole milliseconds, and throw `std::invalid_argument` for a NaN.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The components, each with the sign of the whole.
  constexpr int Days() const { return int(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return int(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return int(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return int(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return double(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return double(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return double(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return double(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return double(ticks_) / kTicksPerMillisecond; }

  /// Without a pattern, "[-][d.]hh:mm:ss[.fffffff]". A pattern such as `mm\:ss` writes no sign, and takes
  /// runs of d, h, m, s and f; anything else in it is written as it stands, as is what is quoted or escaped.
  std::string ToString(std::string_view pattern = {}) const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return Zero() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::TimeSpan> : engine::TextFormatter {};
