#pragma once

#include <optional>

#include "engine/types/flags.h"
#include "narrative/calendar/list_lapses.h"
#include "narrative/calendar/n_date_lapse.h"

/// Holds when all the lapses that its flags switch on do.
class NDateModifierGroup {
 public:
  static void Describe(engine::Type<NDateModifierGroup>& type);

  engine::Flags<NDateLapseFlags> LapseFlags() const { return lapseFlags_; }
  void SetLapseFlags(engine::Flags<NDateLapseFlags> flags) { lapseFlags_ = flags; }

  NMonthLapse internalMonth;
  NMonthDayLapse internalMonthDay;
  NDateLapse internalDate;
  NWeekDayLapse internalWeekDay;
  NHourLapse internalHour;
  NDaysEventLapse internalDaysEvent;

  bool TimeInRange(engine::DateTime moment) const;

  /// The first allowed midnight from `moment` on, at the first allowed hour that is later than the moment's.
  std::optional<engine::DateTime> FindMostNearestDateTo(engine::DateTime moment) const;
  // The ends of the window, by the game clock. A date that does not exist gives way to the nearest that does.
  engine::DateTime FindLastUpcomingDate() const;
  engine::DateTime FindStartDate() const;
  engine::TimeSpan GetTimeRemainingFromDate(engine::DateTime /*moment*/) const { return {}; }

  /// Empty unless week days are switched on.
  std::vector<WeekDay> GetWeekdays() const;
  /// The allowed months, once round the year from this one.
  std::vector<int> GetFullMonthLapse(int currentMonth) const;
  std::vector<int> GetFullDayLapse(int month, int year) const;
  std::vector<int> GetFullHourLapse(int currentHour) const;
  int FindFirstUpcomingDay(int currentDateDay, int year, int month) const;
  int FindLastUpcomingDay(int currentDateDay, int year, int month) const;

 private:
  bool Uses(const NModifierLapse& lapse) const { return lapseFlags_.Has(lapse.Type()); }
  std::optional<engine::DateTime> FindNearestDay(engine::DateTime moment) const;
  bool AllowsWeekDayOf(engine::DateTime date) const;

  engine::Flags<NDateLapseFlags> lapseFlags_;
};
