#pragma once

#include "narrative/calendar/n_modifier_lapse.h"

// clang-format off
enum class Month {
  January = 1, February, March, April, May, June, July, August, September, October, November, December
};
// clang-format on
enum class WeekDay { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

WeekDay WeekDayOf(engine::DateTime moment);

/// Tests one part of the date against a list of values, or against a range of two that may wrap. Ranges are
/// written in the calendar's own numbers, but lists of months and of week days count from 0. A range of fewer
/// than two values throws `std::out_of_range`.
class ListLapse : public NModifierLapse {
 public:
  static void Describe(engine::Type<ListLapse>& type);

  bool TimeInRange(engine::DateTime moment) const override;

  const std::vector<int>& Lapse() const { return lapse_; }
  void SetLapse(std::vector<int> lapse) { lapse_ = std::move(lapse); }
  /// The allowed values in the calendar's numbers, rising. A range that wraps gives none.
  std::vector<int> GetFullLapse() const;

 protected:
  /// `listBase` is the value that a listed 0 stands for.
  ListLapse(int wrap, int listBase) : wrap_(wrap), listBase_(listBase) {}

  // The ends of `GetFullLapse`; 0 when it is empty.
  int First() const;
  int Last() const;

 private:
  virtual int ValueAt(engine::DateTime moment) const = 0;
  virtual int RangeValueAt(engine::DateTime moment) const { return ValueAt(moment); }

  int wrap_;
  int listBase_;
  std::vector<int> lapse_;
};

class NMonthLapse final : public ListLapse {
 public:
  NMonthLapse() : ListLapse(12, static_cast<int>(Month::January)) {}

  NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
  int GetFirstUpcomingMonth() const { return First(); }
  int GetLastUpcomingMonth() const { return Last(); }

 private:
  int ValueAt(engine::DateTime moment) const override { return moment.Month(); }
};

class NMonthDayLapse final : public ListLapse {
 public:
  NMonthDayLapse() : ListLapse(31, 0) {}

  NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
  // Both give a day which that month has.
  int GetFirstUpcomingDay(int year, int month) const;
  int GetLastUpcomingDay(int year, int month) const;

 private:
  int ValueAt(engine::DateTime moment) const override { return moment.Day(); }
};

class NWeekDayLapse final : public ListLapse {
 public:
  NWeekDayLapse() : ListLapse(7, static_cast<int>(WeekDay::Monday)) {}

  NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
  int GetLastUpcomingWeekDay(int /*year*/, int /*month*/) const { return Last(); }

 private:
  int ValueAt(engine::DateTime moment) const override { return static_cast<int>(WeekDayOf(moment)); }
  /// Sunday is 0 here, and wraps to 7.
  int RangeValueAt(engine::DateTime moment) const override { return static_cast<int>(moment.GetDayOfWeek()); }
};

class NHourLapse final : public ListLapse {
 public:
  NHourLapse() : ListLapse(24, 0) {}

  NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
  int GetFirstUpcomingHour() const { return First(); }
  int GetLastUpcomingHour() const { return Last(); }

 private:
  int ValueAt(engine::DateTime moment) const override { return moment.Hour(); }
};
