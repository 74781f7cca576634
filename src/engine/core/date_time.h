#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/culture.h"
#include "engine/core/time_span.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Which clock a date was read from. It matters to conversions only; comparisons and arithmetic ignore it.
enum class DateTimeKind { Unspecified, Utc, Local };

/// "Sunday" to "Saturday".
std::string_view NameOf(DayOfWeek day);

/// A reading of a clock in ticks since 0001-01-01 00:00, up to the end of the year 9999. Whatever would give
/// a date that does not exist throws `std::out_of_range`.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // The host's clock and time zone.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  /// An unspecified date is taken as UTC.
  DateTime ToLocalTime() const;
  /// An unspecified date is taken as local.
  DateTime ToUniversalTime() const;

  /// The ticks in the low 62 bits and the kind in the top two. A local date is stored as its UTC instant.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t binary);

  /// Reads a date as year-month-day or month/day/year, then optionally a blank or T, a time
  /// "H:mm[:ss[.fffffff]] [AM|PM]" and a zone. A text with a zone gives local time.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// Reads a text that `ToString(pattern)` could have written. The pattern has no names of days or months.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
  // The same, throwing `FormatError`.
  static DateTime Parse(std::string_view text);
  static DateTime ParseExact(std::string_view text, std::string_view pattern);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 to 366.
  int DayOfYear() const;
  DayOfWeek GetDayOfWeek() const { return DayOfWeek((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }

  /// Whole seconds since 1970 of this reading; convert a local date to UTC first.
  std::int64_t ToUnixSeconds() const;

  // Adding months or years keeps the day, or takes the month's last.
  DateTime AddYears(int years) const;
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }

  /// Without a pattern, or with "G", the culture's general form: short date, a blank, long time. "d" is its
  /// short date, "T" its long time, "F" its full form, and "s" the T form to the second. Any other pattern
  /// takes runs of y, M, d, H, h, m, s, f and t, and writes the rest, and what is quoted or escaped, as it
  /// is.
  std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Current()) const;
  /// The general form of that culture.
  std::string ToString(const Culture& culture) const { return ToString({}, culture); }

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(ticks_) - span).Ticks(), kind_); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::DateTime> : engine::TextFormatter {};
