/*
 * Checks date rules against hand-picked moments: when a rule holds, which moment comes next, and
 * where its window starts and ends. Small helpers write the JSON of a rule's groups and Rule wraps
 * them in a list, so a table row is nearly plain data. The number bases differ by mode: a Range
 * counts months and weekdays from 1, a Multiple list from 0, while days of the month count from 1
 * in both. Groups are alternatives, so one that holds is enough. The last test carries such rules
 * into references and wardrobe events.
 */
#include <gmock/gmock.h>

#include "engine/types/field_json.h"
#include "narrative/calendar/n_date_modifier_reference.h"
#include "narrative/calendar/n_date_range.h"
#include "narrative/outfits/actor_dress_data.h"
#include "support/sandbox.h"

namespace {

using engine::DateTime;
using Texts = std::vector<std::string>;

// Braces meant for the JSON are doubled for fmt. The values go in unquoted, so they must be a list
// of numbers such as 22, 2, or nothing at all.
std::string Lapse(std::string_view part, std::string_view mode, std::string_view values) {
  return fmt::format(R"("internal{}": {{"mode": "{}", "lapse": [{}]}})", part, mode, values);
}

// The part is used twice, as the flag that switches the check on and in the name of the field with
// its numbers, and the two must agree.
std::string Group(std::string_view part, std::string_view mode, std::string_view values) {
  return fmt::format(R"({{"lapseFlags": "{}", {}}})", part, Lapse(part, mode, values));
}

std::string Span(std::string_view from, std::string_view to) {
  return fmt::format(R"({{"lapseFlags": "Date", "internalDate": {{"fromDate": "{}", "toDate": "{}"}}}})",
                     from, to);
}

// Days are counted from 0001-01-01 in cycles of wait plus show, with the hidden days first. For 2
// and 1, 0004-02-26 is day 1151 counted from 0, and 1151 mod 3 is 2, the one shown day of the
// three.
std::string Cycle(int wait, int show) {
  return fmt::format(R"({{"lapseFlags": "Event", "internalDaysEvent": {{"waitDays": {}, "showDays": {}}}}})",
                     wait, show);
}

// Two flags in one group must hold together. Month 1 is February, counted from 0, and 2028-03-29
// fails although its day is right.
std::string LeapDay() {
  return R"({"lapseFlags": ["Month", "MonthDay"], )" + Lapse("Month", "Multiple", "1") + "," +
         Lapse("MonthDay", "Multiple", "29") + "}";
}

NDateModifier Rule(const std::string& groups) {
  return engine::FromJson<NDateModifier>(R"({"groups": [)" + groups + "]}");
}

// 2026-12-20 is a Sunday, and 2028 a leap year.
TEST(Calendar, RulesHoldAcrossMidnightMonthEndsAndLeapYears) {
  // A Range whose first number is the larger wraps round: hours 22 to 2 run through midnight, and
  // the last hour counts in full, up to 02:59. A date span ignores the year and compares days of
  // the year: 2025-12-20 is day 354, which in the leap year 2028 is December 19, so that day holds
  // too. An empty list matches nothing, whereas a group without flags, a rule without groups and a
  // cycle of 0 and 0 all hold.
  const struct {
    std::string groups;
    Texts holds;
    Texts fails;
  } cases[] = {
      {Group("Hour", "Range", "22, 2"),
       {"2026-12-31 22:00", "2026-12-31 23:59", "2027-01-01 00:30", "2027-01-01 02:59"},
       {"2027-01-01 03:00", "2026-12-31 21:59"}},
      {Group("Hour", "Multiple", "0"), {"2026-12-20 00:59"}, {"2026-12-20 23:59", "2026-12-20 01:00"}},
      {Group("WeekDay", "Range", "5, 7"),
       {"2026-12-18", "2026-12-20 23:59"},
       {"2026-12-21", "2026-12-17 23:59"}},
      {Group("WeekDay", "Range", "7, 2"),
       {"2026-12-20", "2026-12-21", "2026-12-22"},
       {"2026-12-23", "2026-12-19"}},
      {Group("WeekDay", "Multiple", "0, 6"), {"2026-12-21", "2026-12-20"}, {"2026-12-22", "2026-12-19"}},
      {Group("Month", "Multiple", "0"),
       {"2027-01-01", "2027-01-31 23:59"},
       {"2026-12-31 23:59", "2027-02-01"}},
      {Group("Month", "Range", "11, 2"), {"2026-11-01", "2028-02-29"}, {"2026-10-31", "2028-03-01"}},
      {Group("Month", "Multiple", ""), {}, {"2027-01-01"}},
      {Group("MonthDay", "Multiple", "31"), {"2027-03-31"}, {"2027-04-30", "2027-05-01"}},
      {Group("MonthDay", "Range", "25, 5"),
       {"2027-02-28", "2027-03-01", "2027-03-31", "2027-04-05"},
       {"2027-03-10", "2027-03-24"}},
      {LeapDay(), {"2028-02-29"}, {"2027-02-28", "2027-03-01", "2028-03-29"}},
      {Span("2025-12-20", "2026-01-05"),
       {"2026-12-31", "2028-12-31", "2029-01-02", "2028-12-19"},
       {"2027-01-06", "2026-12-19"}},
      {Span("2027-03-01", "2027-03-01"), {"2026-03-01", "2028-02-29"}, {"2028-03-01", "2026-02-28"}},
      {Cycle(1, 1), {"0001-01-02", "0001-01-04 23:59"}, {"0001-01-01 23:59", "0001-01-03"}},
      {Cycle(2, 1), {"0004-02-26", "0004-02-29", "0004-03-03"}, {"0004-02-28", "0004-03-01"}},
      {Cycle(0, 0), {"2026-12-20"}, {}},
      {Group("Hour", "Multiple", "9") + "," + Group("Month", "Multiple", "4"),
       {"2027-05-05", "2027-06-05 09:00"},
       {"2027-06-05"}},
      {"{}", {"2026-12-20"}, {}},
      {"", {"2026-12-20"}, {}},
  };
  for (const auto& [groups, holds, fails] : cases) {
    for (const auto& moment : holds)
      EXPECT_TRUE(Rule(groups).TimeInRange(DateTime::Parse(moment))) << groups << moment;
    for (const auto& moment : fails)
      EXPECT_FALSE(Rule(groups).TimeInRange(DateTime::Parse(moment))) << groups << moment;
  }
  // A Range needs both its ends, and one number alone throws instead of quietly failing to match.
  EXPECT_THROW(Rule(Group("Hour", "Range", "3")).TimeInRange({}), std::out_of_range);
  EXPECT_ANY_THROW(Rule(Span("soon", "later")).TimeInRange({}));
}

TEST(Calendar, TheNearestMomentIsTheEarliestThatAnyGroupFinds) {
  test::LogCapture log;
  // In a Multiple list 5 is Saturday, since Monday is 0.
  const std::string saturdays = Group("WeekDay", "Multiple", "5");
  // With no month listed this group finds no moment, and it must not spoil its neighbour's answer,
  // whether it stands before or after it.
  const std::string never = Group("Month", "Multiple", "");
  // The expected hour is one past the hour of the start, with the minutes dropped: a search from
  // Friday 10:15 gives Saturday 11:00. The last row gets its own start back, because the next leap
  // day after March 2028 is almost four years away and the search does not reach it.
  const std::array<std::string, 3> cases[] = {
      {saturdays, "2026-12-18 10:15", "2026-12-19 11:00"},
      {saturdays, "2026-12-18 23:30", "2026-12-18 23:30"},
      {saturdays, "2026-12-19 00:00", "2026-12-19 01:00"},
      {saturdays, "2026-12-27 08:00", "2027-01-02 09:00"},
      {never + "," + saturdays, "2026-12-18 10:15", "2026-12-19 11:00"},
      {saturdays + "," + never, "2026-12-18 10:15", "2026-12-19 11:00"},
      {Group("MonthDay", "Multiple", "31"), "2027-04-02 05:00", "2027-05-31 06:00"},
      {Group("Hour", "Multiple", "20, 7"), "2026-12-31 06:00", "2027-01-01 07:00"},
      {Span("2020-03-10", "2020-04-02"), "2026-12-20 10:00", "2027-03-10 11:00"},
      {LeapDay(), "2027-06-01 00:00", "2028-02-29 01:00"},
      {LeapDay(), "2028-03-30 00:00", "2028-03-30 00:00"},
  };
  for (const auto& [groups, from, nearest] : cases) {
    EXPECT_EQ(Rule(groups).TimeRemaining(DateTime::Parse(from)).ToString(),
              DateTime::Parse(nearest).ToString())
        << groups << from;
  }
}

TEST(Calendar, WindowsStartAndEndByTheGameClock) {
  test::Sandbox game({.localTime = {2027, 1, 31, 10, 0, 0}});
  // The clock stands on the 31st, a day that shorter months lack. It is cut to fit, so the
  // February to April rule starts on 2027-02-28 and ends on 2027-04-30. The span's leap day
  // becomes February 28 in the same way, as both its dates move to the year of the clock.
  const std::array<std::string, 3> cases[] = {
      {"{}", "2027-01-31", "2027-01-31 23:59:59"},
      {Group("Hour", "Range", "8, 10"), "2027-01-31 08:00", "2027-01-31 10:59:59"},
      {Group("MonthDay", "Range", "3, 9"), "2027-01-03", "2028-01-09 23:59:59"},
      {Group("Month", "Range", "2, 4"), "2027-02-28", "2027-04-30 23:59:59"},
      {Span("2028-02-29", "2028-03-02"), "2027-02-28", "2027-03-02 23:59:59"},
  };
  for (const auto& [groups, start, end] : cases) {
    EXPECT_EQ(Rule(groups).GetStartDate().ToString(), DateTime::Parse(start).ToString()) << groups;
    EXPECT_EQ(Rule(groups).FindNearestEndDate().ToString(), DateTime::Parse(end).ToString()) << groups;
  }
  const auto two = Rule(Group("WeekDay", "Multiple", "6, 4") + "," + Group("WeekDay", "Range", "4, 5") + "," +
                        cases[2][0]);
  // The list gives 6 and 4, Sunday and Friday, and the range 4 to 5 gives Thursday and Friday. The
  // first group's days come first in week order, then the new ones of the next, and Friday is not
  // repeated.
  EXPECT_EQ(two.GetWeekdays(), (std::vector{WeekDay::Friday, WeekDay::Sunday, WeekDay::Thursday}));
  // The 2028 comes from the third group, the row for days 3 to 9, while the weekday groups end
  // within 2027.
  EXPECT_EQ(two.FindLatestEndDate().Year(), 2028);
  EXPECT_EQ(two.FindNearestEndDate().Year(), 2027);
}

TEST(Calendar, ReferencesConditionsRangesAndDressEvents) {
  test::Sandbox game;
  auto reference = engine::FromJson<NDateModifierReference>(R"({"mode": "Preset", "conditions": {"groups": [
      {"conditionFlags": "Boolean", "internalBoolean": {"condition": {"conditionName": "snow", "active": true}}}]}})");
  reference.modifierPreset = engine::Assets::Create<NDateModifierPreset>();
  reference.SetModifierGroups(Rule(LeapDay()).Groups());
  EXPECT_FALSE(reference.TimeInRange({2027, 1, 1}));
  EXPECT_EQ(reference.GetModifierGroupIndexInRange({2028, 2, 29}), -1);
  // The stored flag is compared with whatever type the caller has: a number other than zero counts
  // as true, and text matches in upper or lower case. The condition's name, by contrast, must
  // match exactly.
  EXPECT_TRUE(reference.CompareCondition("snow", 3) &&
              reference.CompareCondition("snow", std::string("tRUE")));
  EXPECT_FALSE(reference.CompareCondition("Snow", true) || reference.CompareCondition("snow", 0.0F));

  const NDateRange range({2026, 3, 5, 13, 0, 0}, {2028, 2, 29});
  EXPECT_EQ(NDateRange::FromString(range.ToString()), range);
  // Text with only its end labelled gives the default range, not one with half its dates.
  EXPECT_EQ(NDateRange::FromString("2026-03-05, end: 2027-01-01"), NDateRange::Default());

  const auto wardrobe = engine::Assets::Create<ActorDressDataCollection>();
  wardrobe->SetDressDataEvents(
      {engine::Assets::Create<ActorDressDataEvent>(), engine::Assets::Create<ActorDressDataEvent>()});
  for (const auto event : wardrobe->DressDataEvents()) {
    event->dressData = engine::Assets::Create<ActorDressData>();
    event->dateModifier = Rule(LeapDay());
  }
  // Both events hold on the leap day, so this also fixes that the earlier one in the list wins.
  EXPECT_TRUE(wardrobe->GetCurrentEvent({2028, 2, 29}) == wardrobe->DressDataEvents()[0]->dressData);
  EXPECT_FALSE(wardrobe->GetCurrentEvent({2028, 3, 1}));
}

}  // namespace
