/*
 * Supplies the wrap-around comparison and number lists shared by the lapses, and the repeating
 * cycle of hidden and shown days.
 */
#include "narrative/calendar/n_modifier_lapse.h"

void NModifierLapse::Describe(engine::Type<NModifierLapse>& type) {
  type.Field("mode", &NModifierLapse::mode_);
}

// On a dial of 24, from 22 to 3 becomes 22 to 27; value 1 becomes 25 and matches, 10 becomes 34
// and does not.
bool NModifierLapse::CheckIfIsInRange(int from, int to, int total, int value) {
  if (to < from) to += total;
  if (value < from) value += total;
  return from <= value && value <= to;
}

std::vector<int> NModifierLapse::Run(int first, int last) {
  std::vector<int> values;
  for (int value = first; value <= last; ++value) values.push_back(value);
  return values;
}

void NDaysEventLapse::Describe(engine::Type<NDaysEventLapse>& type) {
  type.Base<NModifierLapse>()
      .Field("waitDays", &NDaysEventLapse::waitDays_)
      .Field("showDays", &NDaysEventLapse::showDays_);
}

bool NDaysEventLapse::TimeInRange(engine::DateTime moment) const {
  const int day = (moment - engine::DateTime::MinValue()).Days();
  const int cycle = waitDays_ + showDays_;
  // With 2 hidden and 3 shown days, day 7 falls on 7 % 5 = 2 and is shown. A zero cycle skips the
  // modulo, which would divide by zero.
  return (cycle == 0 ? day : day % cycle) >= waitDays_;
}
