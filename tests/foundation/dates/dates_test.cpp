/*
 * Covers countdown texts, questions about dates, dates saved in the preferences, and version
 * numbers. The countdown words come from a table in this test, so the expected texts depend on no
 * language. Saved dates lie under their own key, with the key's name listed in numbered slots, and
 * several tests read those slots directly.
 */
#include <gtest/gtest.h>

#include "engine/core/format_error.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/dates/date_events.h"
#include "foundation/dates/time_utils.h"
#include "foundation/dates/time_words.h"
#include "foundation/kvx/prefs/advanced_prefs.h"
#include "foundation/kvx/prefs/dates_manager.h"
#include "foundation/version/glim_version.h"
#include "support/sandbox.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using engine::TimeSpan;
using KVX_Framework::DatesManager;
using Puddlewhisk::TimerManager::TimeUtils;

std::string Word(std::string_view key) {
  const std::map<std::string_view, std::string> words{
      {"General_TimerPrefix", ">"},    {"General_ShortDays", "d"},      {"General_ShortHours", "h"},
      {"General_ShortMinutes", "m"},   {"General_ShortSeconds", "s"},   {"General_Separator", ":"},
      {"General_SeparatorJapan", "/"}, {"General_SeparatorBlank", "_"}, {"Digits", "000"}};
  // A key missing from the table throws, so asking for any other word fails the test.
  return words.at(key);
}

TEST(CountdownTexts, ShowTheTwoLargestUnits) {
  // The source is set before the first text is built, as the texts take their units and separators
  // from it.
  TimeWords::SetSource(Word);
  // Both functions give the same text for days. Below a day the first pads to two digits, and
  // below a minute it drops the minutes. A single tick still counts as time left, while zero and
  // negative spans give an empty text.
  const std::tuple<TimeSpan, const char*, const char*> cases[] = {{{2, 5, 30, 0}, ">2d/5h_", ">2d/5h_"},
                                                                  {{3, 7, 0}, ">03h:07m", ">3h:7m"},
                                                                  {{0, 4, 9}, ">04m:09s", ">4m:9s"},
                                                                  {{0, 0, 9}, ">09s", ">0m:9s"},
                                                                  {TimeSpan(1), ">00s", ">0m:0s"},
                                                                  {TimeSpan(0), "", ""},
                                                                  {{-3, 0, 0}, "", ""}};
  for (const auto& [span, padded, plain] : cases) {
    EXPECT_EQ(TimeUtils::GetTimeLeftText(span), padded);
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(span, ""), plain);
  }
  // The second argument is the key of a number format, here "000", so 2 becomes 002.
  EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan({2, 5, 0, 0}, "Digits"), ">002d/005h_");
}

TEST(TimeUtils, AskTheGameClockButSeasonsFollowTheDevice) {
  test::Sandbox sandbox({.localTime = {2026, 12, 20}});
  const DateTime now(2027, 1, 10);
  Glimmerbark::TimeManager::NTimeManager::OverwriteCurrentTime(now);
  // The exact moment counts as passed; one tick later does not.
  EXPECT_TRUE(TimeUtils::TimeHasPassed(now));
  EXPECT_FALSE(TimeUtils::TimeHasPassed(now + TimeSpan(1)));
  EXPECT_EQ(TimeUtils::TimePassedSince(now.AddDays(-2)).Days(), 2);
  // One of the four days between the two dates has gone by, which gives 25.
  EXPECT_EQ(TimerUtils::GetPercentageRemainingTime(now.AddDays(-1), now.AddDays(3)), 25);
  // Five days from December 15 reach the device's date, December 20, and four do not. The game
  // clock stands at January 10, outside both.
  EXPECT_TRUE(TimeUtils::IsDateInTimeLapse(15, 12, 5));
  EXPECT_FALSE(TimeUtils::IsDateInTimeLapse(15, 12, 4));
}

TEST(SavedDates, ComeBackToTheTickAfterARestart) {
  const test::TemporaryFolder data;
  // The extra tick would be lost by a format that stops at milliseconds.
  const DateTime date = DateTime(2026, 12, 27, 10).WithKind(engine::DateTimeKind::Utc) + TimeSpan(1);
  // Written in a process of its own, so the dates read afterwards can come from the data folder
  // alone and not from memory.
  test::InOwnProcess([&] {
    test::Sandbox sandbox({.dataFolder = data.Path()});
    engine::Culture::SetCurrent({"yyyy-MM-dd", "HH:mm:ss.fffffff"});
    EXPECT_EQ(DateEvents::GetDate("Deal"), DateTime::MinValue());
    DateEvents::UpdateDatePair("Deal", date);
    // The repeated key reuses its slot, which leaves "Other" in slot 1.
    for (const char* key : {"SceneShuffle", "Other", "SceneShuffle"}) DatesManager::UpdateDate(key, date);
  });
  test::Sandbox sandbox({.dataFolder = data.Path(), .utcOffset = TimeSpan::FromHours(3)});
  EXPECT_EQ(Preferences::GetString("SavedTime_Key_0"), "Deal");
  EXPECT_EQ(Preferences::GetString("SavedDateKey_1"), "Other");
  EXPECT_EQ(DateEvents::GetDate("Deal"), date);
  EXPECT_EQ(DatesManager::GetDate("SceneShuffle").ToLocalTime(), date);
}

TEST(SavedDates, ClosingAGapKeepsTheDateThatMovedDown) {
  test::Sandbox sandbox;
  // Slot 0 names a key with no date saved under it, the gap that the update below closes.
  Preferences::SetString("SavedDateKey_0", "Dangling");
  Preferences::SetString("SavedDateKey_1", "Live");
  Preferences::SetString("Live", "not a date");
  EXPECT_THROW(DatesManager::GetDate("Live"), engine::FormatError);
  Preferences::SetString("Live", "2026-01-01");
  EXPECT_EQ(DatesManager::GetDate("Live"), DateTime(2026, 1, 1));

  DatesManager::UpdateDate("Live", {2026, 2, 2});
  // "Live" has moved from slot 1 to slot 0. Its old slot is gone, and a table freshly built on the
  // prefix still finds the new date.
  EXPECT_FALSE(Preferences::HasKey("SavedDateKey_1"));
  EXPECT_EQ(SavedDateTable("SavedDateKey_").Get("Live"), DateTime(2026, 2, 2));
}

TEST(AdvancedPrefs, OnlyOneIsTrue) {
  using KVX_Framework::AdvancedPrefs;
  test::Sandbox sandbox;
  EXPECT_TRUE(AdvancedPrefs::GetBool("flag", true));
  Preferences::SetInt("flag", 2);
  // A stored value goes before the default, and 2 is not read as true.
  EXPECT_FALSE(AdvancedPrefs::GetBool("flag", true));
  AdvancedPrefs::SetBool("flag", true);
  EXPECT_TRUE(AdvancedPrefs::GetBool("flag"));
}

TEST(GlimVersion, ReadsRunsOfDigitsAndComparesByNumber) {
  // Any run of digits is a part and four are taken, so the fifth run, too large for an int, does
  // no harm.
  EXPECT_EQ(GlimVersion("10-3 rc07/9.99999999999").ToString(), "10.3.7.9");
  // Missing parts are 0, and the increment raises the last of the four.
  EXPECT_EQ((++GlimVersion("3")).ToString(), "3.0.0.1");
  // 10 is more than 9 as a number, though "10" sorts before "9" as text.
  EXPECT_TRUE(GlimVersion("1.10") > GlimVersion(1, 9, 9, 9));
  EXPECT_THROW(GlimVersion("99999999999"), std::overflow_error);
}

}  // namespace
