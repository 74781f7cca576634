/*
 * Pins down the arithmetic, limits, writing and reading of dates and time spans, mostly against
 * one fixed afternoon. That moment has a half second in it, so a lost or misplaced fraction shows
 * in many of the checks. Reading is tested from both sides, with texts that must give an exact
 * value and texts that must be refused.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/format_error.h"

namespace engine {
namespace {

const DateTime kAfternoon = DateTime(2000, 3, 5, 14, 7, 9).AddMilliseconds(500);

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(kAfternoon.GetDayOfWeek(), DayOfWeek::Sunday);
  // 31 days of January, 29 of February in a leap year, and 5.
  EXPECT_EQ(kAfternoon.DayOfYear(), 65);
  // The half second is dropped, as the result counts whole seconds.
  EXPECT_EQ(kAfternoon.ToUnixSeconds(), 952'265'229);
  // A day that the new month lacks becomes that month's last day, and the time of day stays.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
  // The smallest int has no positive counterpart, so code that negates the count must not overflow
  // on it.
  EXPECT_THROW(kAfternoon.AddMonths(INT32_MIN), std::out_of_range);
  // A billion days are about 8.6e20 ticks, more than 64 bits can hold.
  EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromHours(NAN), std::invalid_argument);
}

TEST(DateTime, WritesPatternsInTheCurrentCulture) {
  EXPECT_EQ(kAfternoon.ToString("dd/MM/yy hh:mm tt"), "05/03/00 02:07 PM");
  // Text in quotes and a character after a backslash are copied as they are; without the backslash
  // the h would be read as an hour.
  EXPECT_EQ(kAfternoon.ToString("ddd d MMMM 'at' H\\h.ff"), "Sun 5 March at 14h.50");
  // Changes what texts without a pattern look like from here on. Passing a culture explicitly is
  // not affected.
  Culture::SetCurrent({"yyyy-MM-dd", "HH:mm:ss.fffffff"});
  EXPECT_EQ(fmt::format("{}", kAfternoon), "2000-03-05 14:07:09.5000000");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00.0000000");
  EXPECT_EQ(kAfternoon.ToString(Culture::Invariant()), "03/05/2000 14:07:09");
}

TEST(DateTime, ReadsEveryStoredForm) {
  // With slashes the month comes first unless the text starts with the year. The last text has
  // digits finer than a tick of 100 ns, which are dropped.
  for (const char* text : {"2000-03-05 14:07:09.5000000", "2000-03-05T14:07:09.5", " 03/05/2000 14:07:09.50 ",
                           "3/5/00 2:07:09.5 pm", "2000/3/5 14:07:09.500000049"}) {
    EXPECT_EQ(DateTime::TryParse(text), kAfternoon) << text;
  }
  EXPECT_EQ(DateTime::Parse("2000-03-05"), kAfternoon.Date());
  EXPECT_EQ(DateTime::Parse("0001-01-01 00:00:00.0000000"), DateTime::MinValue());
  // The 13 fails because it stands where the month belongs, and an hour without minutes is not a
  // time.
  for (const char* text : {"", "soon", "2000-02-30", "13/01/2000", "2000-03-05 24:00", "2000-03-05 14",
                           "2000-03-05 14:07x", "99999999999-1-1"}) {
    EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
  }
  EXPECT_THROW(DateTime::Parse("soon"), FormatError);
}

TEST(DateTime, ReadsExactPatterns) {
  EXPECT_EQ(DateTime::ParseExact("20000305", "yyyyMMdd"), kAfternoon.Date());
  EXPECT_EQ(DateTime::ParseExact("5/3/2000 14:07:09", "d/M/yyyy HH:mm:ss"), DateTime(2000, 3, 5, 14, 7, 9));
  // The pattern's hh is an hour of the twelve-hour clock, so 14 is refused.
  EXPECT_EQ(DateTime::TryParseExact("05/03/2000 14:07:09", "dd/MM/yyyy hh:mm:ss"), std::nullopt);
  // Two letters demand two digits, while the single d above took one.
  EXPECT_EQ(DateTime::TryParseExact("5/03/2000", "dd/MM/yyyy"), std::nullopt);
}

TEST(TimeSpan, WritesAndReadsItsTexts) {
  const TimeSpan span(2, 5, 4, 9, 250);
  // The pattern asks for hours within the day, so the two days do not appear.
  EXPECT_EQ(span.ToString(R"(hh\:mm\:ss)"), "05:04:09");
  EXPECT_EQ((-span).ToString(), "-2.05:04:09.2500000");
  for (const TimeSpan each : {span, -span, TimeSpan::Zero(), TimeSpan(0, 1, 30, 0, 5)}) {
    EXPECT_EQ(TimeSpan::TryParse(each.ToString()), each);
  }
  EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan::FromDays(3));
  // A bare number means days, so the last text is refused for its size and "24:00" for an hour
  // past 23.
  for (const char* text : {"", "3.", "24:00", "1:60", "99999999"})
    EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
}

}  // namespace
}  // namespace engine
