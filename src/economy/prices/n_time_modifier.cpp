/*
 * Decides whether a date falls into a set of time windows, and keeps the answer so that frequent
 * calls stay cheap. `Evaluate` returns the kept answer until its limit has passed, then
 * `EvaluateAnew` asks `DescribeKind` about each unit in turn. The distance found for a unit that
 * holds becomes a clock time through `EndOf`, and the earliest of these limits the new answer.
 */
#include "economy/prices/n_time_modifier.h"

#include "engine/types/library_codecs.h"
#include "foundation/clock/n_time_manager.h"

using engine::DateTime;
using Glimmerbark::TimeManager::NTimeManager;

namespace {

constexpr int kDatesInYear = 366;
constexpr int kLeapDate = 60;

int DateNumber(DateTime date) {
  const int day = date.DayOfYear();
  // Leaves number 60 to 29 February alone. In a common year 28 February is 59 and 1 March, really
  // day 60, becomes 61, so 31 December is 366 in every year.
  return day >= kLeapDate && !DateTime::IsLeapYear(date.Year()) ? day + 1 : day;
}

/// The last day that is at most `distance` date numbers on. Most years have no day for one of the numbers.
DateTime DayAtDistance(DateTime day, int distance) {
  for (int left = std::min(distance, kDatesInYear);; day = day.AddDays(1)) {
    // A step normally costs 1, and the remainder makes 31 December to 1 January cost 1 too. From
    // 28 February to 1 March in a common year it costs 2, so a distance of 1 from 28 February ends
    // on that same day.
    left -= (DateNumber(day.AddDays(1)) - DateNumber(day) + kDatesInYear) % kDatesInYear;
    if (left < 0) return day;
  }
}

DateTime StartOfHour(DateTime time) { return time.Date().AddHours(time.Hour()); }

/// The last second of the unit that is `distance` units from now.
DateTime EndOf(Modifier kind, int distance, DateTime now) {
  switch (kind) {
    case Modifier::hour:
      // Goes to the start of the unit after the last one, then back a second: at 14:20 a distance
      // of 0 gives 14:59:59.
      return StartOfHour(now).AddHours(distance + 1).AddSeconds(-1);
    case Modifier::day:
      return now.Date().AddDays(distance + 1).AddSeconds(-1);
    case Modifier::date:
      return DayAtDistance(now.Date(), distance).AddDays(1).AddSeconds(-1);
    default:
      // The distance is capped before it is added, so a window with a huge end year can neither
      // overflow nor pass the calendar's last year.
      return {now.Year() + std::min(distance, DateTime::MaxValue().Year() - now.Year()), 12, 31, 23, 59, 59};
  }
}

}  // namespace

void NewGenericTimeInfo::Describe(engine::Type<NewGenericTimeInfo>& type) {
  using Self = NewGenericTimeInfo;
  type.Field("fromLapse", &Self::fromLapse)
      .Field("toLapse", &Self::toLapse)
      .Field("lapseType", &Self::lapseType)
      .Field("isDateTIme", &Self::isDateTIme)
      .Field("startDate", &Self::startDate)
      .Field("endDate", &Self::endDate);
}

NewGenericTimeInfo::NewGenericTimeInfo(Modifier kind) : lapseType(kind) {
  if (kind == Modifier::year) fromLapse = toLapse = NTimeManager::CurrentTime().Year();
}

bool NewGenericTimeInfo::Evaluate(DateTime date, int& difference) const {
  switch (lapseType) {
    case Modifier::hour:
      return circularRange(fromLapse, toLapse, 24, date.Hour(), difference);
    case Modifier::day:
      return circularRange(fromLapse, toLapse, 7, static_cast<int>(date.GetDayOfWeek()), difference);
    case Modifier::date:
      return circularRange(fromLapse, toLapse, kDatesInYear, DateNumber(date), difference);
    case Modifier::year:
      return circularRange(fromLapse, toLapse, 0, date.Year(), difference);  // Years never come round.
    default:
      difference = 0;
      return false;
  }
}

bool NewGenericTimeInfo::circularRange(int first, int last, int elements, int numToTest, int& difference) {
  // A value or an end that lies before the start is moved one turn on. For the hours 22 to 2, hour
  // 1 becomes 25 and the end 26, so it is inside with 1 hour left. With 0 elements nothing moves,
  // so a year window that ends before it starts holds in no year.
  if (numToTest < first) numToTest += elements;
  if (last < first) last += elements;
  const bool inside = first <= numToTest && numToTest <= last;
  difference = (inside ? last : first) - numToTest;
  return inside;
}

void NTimeModifier::Describe(engine::Type<NTimeModifier>& type) {
  type.Field("lapses", &NTimeModifier::lapses)
      .Field("startLapses", &NTimeModifier::startLapses)
      .Field("endLapses", &NTimeModifier::endLapses)
      .Field("newData", &NTimeModifier::newData);
}

bool NTimeModifier::Evaluate(DateTime date) const {
  if (date > (dateInRange_ ? finishDate_ : retryDate_)) EvaluateAnew(date);
  return dateInRange_;
}

void NTimeModifier::EvaluateAnew(DateTime date) const {
  using State = timeDescription::State;
  const DateTime now = NTimeManager::CurrentTime();
  std::vector<DateTime> ends;
  dateInRange_ = true;
  // The kinds are joined by "and": hours 8 to 17 with day 6 need both. A kind without windows
  // neither blocks the result nor limits it, so a modifier with no windows at all holds.
  for (const Modifier kind : {Modifier::hour, Modifier::day, Modifier::date, Modifier::year}) {
    const timeDescription description = DescribeKind(kind, date);
    if (description.state == State::NoneHolds) dateInRange_ = false;
    if (description.state == State::Holds) ends.push_back(EndOf(kind, description.timeEndDistance, now));
  }
  // The earliest end counts, since the result may change there. Without any end the minimum date
  // is kept, which has later dates evaluated anew and `TicksToConclude` give 0.
  finishDate_ = dateInRange_ && !ends.empty() ? std::ranges::min(ends) : DateTime::MinValue();
  // No window starts within an hour, so a negative result needs no earlier retry.
  retryDate_ = dateInRange_ ? DateTime::MinValue() : StartOfHour(now).AddHours(1);
}

NTimeModifier::timeDescription NTimeModifier::DescribeKind(Modifier kind, DateTime date) const {
  using State = timeDescription::State;
  timeDescription description;
  for (const NewGenericTimeInfo& lapse : lapses) {
    if (lapse.LapseType() != kind) continue;
    if (int distance = 0; lapse.Evaluate(date, distance)) {
      // Windows of one kind are joined by "or", and the furthest end wins: at 9, the hours 8 to 10
      // and 9 to 12 leave 1 and 3, so 3 is kept. A failing window after this one changes nothing.
      description = {State::Holds, std::max(description.timeEndDistance, distance)};
    } else if (description.state != State::Holds) {
      description.state = State::NoneHolds;
    }
  }
  return description;
}

std::int64_t NTimeModifier::TicksToConclude(DateTime date) const {
  // Reads the kept end without evaluating anything, so `Evaluate` has to run first for a current
  // answer.
  return finishDate_ > date ? (finishDate_ - date).Ticks() : 0;
}

bool NTimeModifier::RemoveLapse(int index) {
  if (index < 0 || index >= std::ssize(lapses)) return false;
  lapses.erase(lapses.begin() + index);
  return true;
}

bool NTimeModifier::ChangeLapse(int index, const NewGenericTimeInfo& lapse) {
  if (!RemoveLapse(index)) return false;
  // `RemoveLapse` has checked the index. If it was the last one, this position is now the end,
  // where inserting is still valid.
  lapses.insert(lapses.begin() + index, lapse);
  return true;
}
