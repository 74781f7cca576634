#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/types/type.h"

/// The unit of a time window.
enum class Modifier {
  none = -1,
  hour,  ///< 0 to 23.
  day,   ///< Of the week, with Sunday 0.
  date,  ///< Of the year, 1 to 366, where 1 March is 61 in every year.
  year,
};

/// A window from one unit to another, both included. All but years may wrap: the hours 22 to 2.
class NewGenericTimeInfo {
 public:
  static void Describe(engine::Type<NewGenericTimeInfo>& type);

  NewGenericTimeInfo() = default;
  /// This year, or else 0 to 1.
  explicit NewGenericTimeInfo(Modifier kind);
  NewGenericTimeInfo(Modifier kind, int from, int to) : fromLapse(from), toLapse(to), lapseType(kind) {}

  int fromLapse = 0;
  int toLapse = 1;
  Modifier lapseType = Modifier::hour;
  // For the authors' tools.
  bool isDateTIme = false;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;

  Modifier LapseType() const { return lapseType; }
  int FromLapse() const { return fromLapse; }
  int ToLapse() const { return toLapse; }

  // Whether it is inside. `difference` counts the units to the window's end if so, and else to its start.
  bool Evaluate(engine::DateTime date, int& difference) const;
  static bool circularRange(int first, int last, int elements, int numToTest, int& difference);
};

/// Holds while, for each kind of window that it has, one of that kind does. A result is kept: a positive one
/// until the first of its kinds runs out, a negative one until the next full hour.
class NTimeModifier {
 public:
  static void Describe(engine::Type<NTimeModifier>& type);

  std::vector<NewGenericTimeInfo> lapses;
  // For the authors' tools.
  std::vector<engine::DateTime> startLapses;
  std::vector<engine::DateTime> endLapses;
  Modifier newData = Modifier::hour;

  /// How long the result is kept counts from the game clock's time, not from `date`.
  bool Evaluate(engine::DateTime date) const;
  /// Until the kept positive result ends; 0 without one.
  std::int64_t TicksToConclude(engine::DateTime date) const;

  void AddLapse(const NewGenericTimeInfo& lapse) { lapses.push_back(lapse); }
  void AddHours(int from, int to) { AddLapse({Modifier::hour, from, to}); }
  void AddDays(int from, int to) { AddLapse({Modifier::day, from, to}); }
  void AddDates(int from, int to) { AddLapse({Modifier::date, from, to}); }
  void AddYears(int from, int to) { AddLapse({Modifier::year, from, to}); }

  // These change nothing for an index that there is not, and give false.
  bool RemoveLapse(int index);
  bool ChangeLapse(int index, const NewGenericTimeInfo& lapse);
  bool ChangeHours(int index, int from, int to) { return ChangeLapse(index, {Modifier::hour, from, to}); }
  bool ChangeDays(int index, int from, int to) { return ChangeLapse(index, {Modifier::day, from, to}); }
  bool ChangeDates(int index, int from, int to) { return ChangeLapse(index, {Modifier::date, from, to}); }
  bool ChangeYear(int index, int from, int to) { return ChangeLapse(index, {Modifier::year, from, to}); }

 private:
  /// What the windows of one kind say of a date.
  struct timeDescription {
    enum class State { NoneHolds = -1, NoWindow, Holds };

    State state = State::NoWindow;
    /// To the furthest end among those that hold.
    int timeEndDistance = -1;
  };

  timeDescription DescribeKind(Modifier kind, engine::DateTime date) const;
  void EvaluateAnew(engine::DateTime date) const;

  mutable bool dateInRange_ = false;
  mutable engine::DateTime finishDate_;
  mutable engine::DateTime retryDate_;
};
