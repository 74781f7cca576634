/*
 * Checks parts of a date against authored lists or ranges, and reports the first and last allowed
 * values. Subclasses supply the date part, the wrap and the list base.
 */
#include "narrative/calendar/list_lapses.h"

#include <algorithm>

using engine::DateTime;

WeekDay WeekDayOf(DateTime moment) {
  const engine::DayOfWeek day = moment.GetDayOfWeek();
  // Other days already share their numbers, Monday being 1; only Sunday moves, from 0 to 7.
  return day == engine::DayOfWeek::Sunday ? WeekDay::Sunday : static_cast<WeekDay>(day);
}

void ListLapse::Describe(engine::Type<ListLapse>& type) {
  type.Base<NModifierLapse>().Field("lapse", &ListLapse::lapse_);
}

bool ListLapse::TimeInRange(DateTime moment) const {
  if (LapseMode() == NModifierLapseMode::Multiple)
    return std::ranges::count(lapse_, ValueAt(moment) - listBase_) > 0;
  return CheckIfIsInRange(lapse_.at(0), lapse_.at(1), wrap_, RangeValueAt(moment));
}

std::vector<int> ListLapse::GetFullLapse() const {
  if (LapseMode() == NModifierLapseMode::Range) return Run(lapse_.at(0), lapse_.at(1));
  std::vector<int> values = lapse_;
  for (int& value : values) value += listBase_;
  // `First` and `Last` read the two ends, so they depend on this order.
  std::ranges::sort(values);
  return values;
}

int ListLapse::First() const {
  const auto values = GetFullLapse();
  return values.empty() ? 0 : values.front();
}

int ListLapse::Last() const {
  const auto values = GetFullLapse();
  return values.empty() ? 0 : values.back();
}

int NMonthDayLapse::GetFirstUpcomingDay(int year, int month) const {
  // A 31 becomes 30 in April, and the 0 of an empty lapse becomes 1.
  return std::clamp(First(), 1, DateTime::DaysInMonth(year, month));
}

int NMonthDayLapse::GetLastUpcomingDay(int year, int month) const {
  return std::clamp(Last(), 1, DateTime::DaysInMonth(year, month));
}
