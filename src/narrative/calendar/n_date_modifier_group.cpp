/*
 * Answers two kinds of question about a set of lapses: whether a moment passes them, and which
 * dates they allow. The search for the next date builds lists of months, days and hours and
 * filters the days by week day. The window's start and end instead take the first or last value of
 * each lapse and fit it to a real date, beginning from the clock's year. Uses decides whether a
 * lapse counts, so the values of one that is switched off have no effect.
 */
#include "narrative/calendar/n_date_modifier_group.h"

#include <algorithm>

#include "foundation/clock/n_time_manager.h"

using engine::DateTime;
using Glimmerbark::TimeManager::NTimeManager;

namespace {

/// `count` values from `lowest` up, beginning at `start` and going round.
std::vector<int> RoundFrom(int start, int lowest, int count) {
  std::vector<int> values;
  values.reserve(std::size_t(std::max(count, 0)));
  // The offset from `lowest` wraps at `count`: RoundFrom(11, 1, 12) gives 11, 12, 1 and so on up
  // to 10.
  for (int step = 0; step < count; ++step) values.push_back((start - lowest + step) % count + lowest);
  return values;
}

int RealMonth(int month) { return std::clamp(month, 1, 12); }

// A day past the end of the month becomes its last one: 31 April turns into 30 April, and 29
// February 2023 into the 28th.
DateTime RealDate(int year, NDateLapse::MonthAndDay date, int hour) {
  return {year, date.month, std::min(date.day, DateTime::DaysInMonth(year, date.month)),
          std::clamp(hour, 0, 23)};
}

}  // namespace

void NDateModifierGroup::Describe(engine::Type<NDateModifierGroup>& type) {
  using Self = NDateModifierGroup;
  type.Field("lapseFlags", &Self::lapseFlags_)
      .Field("internalMonth", &Self::internalMonth)
      .Field("internalMonthDay", &Self::internalMonthDay)
      .Field("internalDate", &Self::internalDate)
      .Field("internalWeekDay", &Self::internalWeekDay)
      .Field("internalHour", &Self::internalHour)
      .Field("internalDaysEvent", &Self::internalDaysEvent);
}

bool NDateModifierGroup::TimeInRange(DateTime moment) const {
  const NModifierLapse* lapses[] = {&internalMonth,   &internalMonthDay, &internalDate,
                                    &internalWeekDay, &internalHour,     &internalDaysEvent};
  // A lapse that is switched off counts as passed, so a group with no flags holds at any moment.
  return std::ranges::all_of(lapses,
                             [&](auto* lapse) { return !Uses(*lapse) || lapse->TimeInRange(moment); });
}

std::optional<DateTime> NDateModifierGroup::FindMostNearestDateTo(DateTime moment) const {
  const auto hours = GetFullHourLapse(moment.Hour());
  const auto hour = std::ranges::find_if(hours, [&](int each) { return each > moment.Hour() && each < 24; });
  const auto day = FindNearestDay(moment);
  if (!day || hour == hours.end()) return std::nullopt;
  return day->AddHours(*hour);
}

std::optional<DateTime> NDateModifierGroup::FindNearestDay(DateTime moment) const {
  const auto months = GetFullMonthLapse(moment.Month());
  for (const int month : months) {
    // A month before the moment's own can only come next year: seen from November 2024, February
    // is looked up in 2025.
    int year = moment.Year() + (month < moment.Month());
    const auto days = GetFullDayLapse(month, year);
    if (months.size() == 1 && days.size() == 1 && days[0] < moment.Day()) year = moment.Year() + 1;
    for (const int day : days) {
      if (day < 1 || day > DateTime::DaysInMonth(year, month)) continue;
      if (const DateTime date(year, month, day); date >= moment && AllowsWeekDayOf(date)) return date;
    }
  }
  return std::nullopt;
}

// GetWeekdays is empty when week days are off, so the flag must be tested first or every date
// would be refused.
bool NDateModifierGroup::AllowsWeekDayOf(DateTime date) const {
  return !Uses(internalWeekDay) || std::ranges::count(GetWeekdays(), WeekDayOf(date)) > 0;
}

DateTime NDateModifierGroup::FindLastUpcomingDate() const {
  const DateTime now = NTimeManager::CurrentTime();
  const int month = Uses(internalMonth) ? RealMonth(internalMonth.GetLastUpcomingMonth()) : now.Month();
  NDateLapse::MonthAndDay date{month, FindLastUpcomingDay(now.Day(), now.Year(), month)};
  // The date lapse replaces month and day together, so it overrides the month and month-day lapses
  // here.
  if (Uses(internalDate)) date = internalDate.GetLastUpcomingDate();
  const int hour = Uses(internalHour) ? internalHour.GetLastUpcomingHour() : 23;
  // The end is the last second of its hour: hour 18 gives 18:59:59. It counts as over only from
  // 19:00:00, so fractions of that second still belong to the window; after that the end moves on
  // a year.
  const DateTime last = RealDate(now.Year(), date, hour) + engine::TimeSpan(0, 59, 59);
  const bool over = now >= last.AddSeconds(1);
  return over ? last.AddYears(1) : last;
}

DateTime NDateModifierGroup::FindStartDate() const {
  const DateTime now = NTimeManager::CurrentTime();
  const int month = Uses(internalMonth) ? RealMonth(internalMonth.GetFirstUpcomingMonth()) : now.Month();
  NDateLapse::MonthAndDay date{month, FindFirstUpcomingDay(now.Day(), now.Year(), month)};
  if (Uses(internalDate)) date = internalDate.GetFirstUpcomingDate();
  return RealDate(now.Year(), date, Uses(internalHour) ? internalHour.GetFirstUpcomingHour() : 0);
}

std::vector<WeekDay> NDateModifierGroup::GetWeekdays() const {
  std::vector<WeekDay> days;
  if (!Uses(internalWeekDay)) return days;
  for (const int day : internalWeekDay.GetFullLapse()) days.push_back(static_cast<WeekDay>(day));
  return days;
}

std::vector<int> NDateModifierGroup::GetFullMonthLapse(int currentMonth) const {
  auto months = RoundFrom(currentMonth, 1, 12);
  if (!Uses(internalMonth) && !Uses(internalDate)) return months;
  // The month lapse takes precedence when the date lapse is on too. Erasing keeps the round order,
  // so the nearest month stays first: from November, allowed months 2 and 12 come out as 12, 2.
  const auto allowed = Uses(internalMonth) ? internalMonth.GetFullLapse() : internalDate.GetFullMonthLapse();
  std::erase_if(months, [&](int month) { return std::ranges::count(allowed, month) == 0; });
  return months;
}

std::vector<int> NDateModifierGroup::GetFullDayLapse(int month, int year) const {
  const int length = DateTime::DaysInMonth(year, month);
  if (Uses(internalMonthDay)) {
    auto days = internalMonthDay.GetFullLapse();
    // Days are dropped here, not pulled back as in RealDate: a 31 gives nothing in April.
    std::erase_if(days, [length](int day) { return day > length; });
    return days;
  }
  return Uses(internalDate) ? internalDate.GetFullDayLapse(month, length) : RoundFrom(1, 1, length);
}

std::vector<int> NDateModifierGroup::GetFullHourLapse(int currentHour) const {
  return Uses(internalHour) ? internalHour.GetFullLapse() : RoundFrom(currentHour, 0, 24);
}

int NDateModifierGroup::FindFirstUpcomingDay(int currentDateDay, int year, int month) const {
  return Uses(internalMonthDay) ? internalMonthDay.GetFirstUpcomingDay(year, month) : currentDateDay;
}

int NDateModifierGroup::FindLastUpcomingDay(int currentDateDay, int year, int month) const {
  return Uses(internalMonthDay) ? internalMonthDay.GetLastUpcomingDay(year, month) : currentDateDay;
}
