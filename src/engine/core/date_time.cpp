/*
 * Converts between ticks and calendar fields by counting days from the first of January of year 1.
 * Ticks and fields are checked on construction, so a stored count is never negative and the plain
 * divisions here round down.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(10'000) / 1 / 1;
constexpr std::int64_t kEndTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay;

void DemandRange(std::int64_t value, std::int64_t first, std::int64_t last) {
  if (value < first || value > last) throw std::out_of_range("There is no such date");
}

chrono::year_month_day Calendar(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  DemandRange(ticks, 0, kEndTicks - 1);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  // DaysInMonth checks the year and the month before the day is compared, so the date built below
  // exists.
  DemandRange(day, 1, DaysInMonth(year, month));
  DemandRange(hour, 0, 23);
  DemandRange(minute, 0, 59);
  DemandRange(second, 0, 59);
  const chrono::sys_days date = chrono::year(year) / month / day;
  ticks_ = TimeSpan(int((date - kFirstDay).count()), hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue() { return DateTime(kEndTicks - 1); }

bool DateTime::IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  DemandRange(year, 1, 9999);
  DemandRange(month, 1, 12);
  return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return int(Calendar(ticks_).year()); }
int DateTime::Month() const { return int(unsigned(Calendar(ticks_).month())); }
int DateTime::Day() const { return int(unsigned(Calendar(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

std::int64_t DateTime::ToUnixSeconds() const {
  // Dividing each side first rounds down before 1970 as well: half a second earlier gives -1, not
  // 0.
  return ticks_ / TimeSpan::kTicksPerSecond - UnixEpoch().ticks_ / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::AddYears(int years) const {
  // Keeps the product with 12 from overflowing.
  DemandRange(years, -9999, 9999);
  return AddMonths(years * 12);
}

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from year 0, with January as 0. 31 January 2024 plus one month gives 24289,
  // so year 2024, month 2, and the day drops to 29. An index outside the years 1 to 9999 makes
  // DaysInMonth throw.
  const std::int64_t index = Year() * 12LL + (Month() - 1) + months;
  const int year = int(index / 12);
  const int month = int(index % 12) + 1;
  // The new date starts as an unspecified midnight, so the kind and the time are put back.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind_) + TimeOfDay();
}

}  // namespace engine
