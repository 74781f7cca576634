/*
 * Tests a moment against a yearly stretch and lists the months and days it covers for a group's
 * date search. Both ends are stored as text and parsed again on each read.
 */
#include "narrative/calendar/n_date_lapse.h"

void NDateLapse::Describe(engine::Type<NDateLapse>& type) {
  type.Base<NModifierLapse>().Field("fromDate", &NDateLapse::fromDate_).Field("toDate", &NDateLapse::toDate_);
}

bool NDateLapse::TimeInRange(engine::DateTime moment) const {
  // The range check handles the new year: in a common year, 20 December to 10 January is 354 to
  // 10, and 5 January matches as 370 between 354 and 375.
  return CheckIfIsInRange(FromDate().DayOfYear(), ToDate().DayOfYear(), 365, moment.DayOfYear());
}

void NDateLapse::SetLapse(engine::DateTime from, engine::DateTime to) {
  fromDate_ = from.ToString();
  toDate_ = to.ToString();
}

std::vector<int> NDateLapse::GetFullDayLapse(int month, int daysInMonth) const {
  if (month == FromDate().Month()) return Run(FromDate().Day(), daysInMonth);
  return Run(1, month == ToDate().Month() ? ToDate().Day() : daysInMonth);
}
