#pragma once

#include <string>

#include "narrative/calendar/n_modifier_lapse.h"

/// The same stretch of every year, by day of the year. Dates that do not parse throw `FormatError`.
class NDateLapse final : public NModifierLapse {
 public:
  struct MonthAndDay {
    int month;
    int day;
  };

  static void Describe(engine::Type<NDateLapse>& type);

  NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
  bool TimeInRange(engine::DateTime moment) const override;

  engine::DateTime FromDate() const { return engine::DateTime::Parse(fromDate_); }
  engine::DateTime ToDate() const { return engine::DateTime::Parse(toDate_); }
  void SetLapse(engine::DateTime from, engine::DateTime to);

  /// Empty for a stretch that crosses the new year.
  std::vector<int> GetFullMonthLapse() const { return Run(FromDate().Month(), ToDate().Month()); }
  std::vector<int> GetFullDayLapse(int month, int daysInMonth) const;
  MonthAndDay GetFirstUpcomingDate() const { return {FromDate().Month(), FromDate().Day()}; }
  MonthAndDay GetLastUpcomingDate() const { return {ToDate().Month(), ToDate().Day()}; }

 private:
  std::string fromDate_;
  std::string toDate_;
};
