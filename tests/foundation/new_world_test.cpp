/*
 * Builds two sandboxed worlds one after the other in the same process and checks that global state
 * set in the first is not seen in the second. Each parameter is one way of leaving something
 * behind, and the same checks follow for all of them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "foundation/clock/n_time_manager.h"
#include "foundation/clock/ostrel_time.h"
#include "foundation/dates/date_events.h"
#include "foundation/kvx/prefs/dates_manager.h"
#include "foundation/random/glim_random.h"
#include "support/sandbox.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Glimmerbark::GlimRandom;
using Glimmerbark::TimeManager::NTimeManager;

// One thing to leave behind; the name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Left {
  const char* name;
  std::function<void()> leave;
};

class AWorldAfterAnother : public testing::TestWithParam<Left> {};

// The next world reads the clock of its own device, and its save has neither dates nor random streams,
// whatever the last world set.
TEST_P(AWorldAfterAnother, KeepsNoneOfTheClocksDatesOrStreamsOfTheLast) {
  {
    // The inner scope destroys this world before the next one is built.
    const test::Sandbox last;
    GetParam().leave();
  }
  // Declared before the next world, so the counter outlives the queued action that points to it.
  int ran = 0;
  test::Sandbox next({.localTime = {2026, 12, 21, 9}});
  EXPECT_EQ(OstrelTime::Now(), DateTime(2026, 12, 21, 9));
  EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2026, 12, 21, 9));
  EXPECT_EQ(KVX_Framework::DatesManager::GetDate("Live"), DateTime::MinValue());
  EXPECT_EQ(DateEvents::GetDate("Deal"), DateTime::MinValue());
  EXPECT_EQ(GlimRandom::GetBlock("A"), nullptr);
  next.Spawn<NTimeManager>(R"({"NTimeManager": {}})");
  NTimeManager::ExecuteInUpdate(engine::Callback<>::Unowned([count = &ran] { ++*count; }));
  // Two frames with a count of 1 show that a queued action is dropped once it has run.
  next.RunFrames(2);
  EXPECT_EQ(ran, 1) << "only this world's action runs";
}

const Left kLeft[] = {
    {"SimulatedTime",
     [] {
       OstrelTime::SetSimulatedTime({2030, 1, 1});
     }},
    {"TestersOffset", [] { NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(3)); }},
    {"SavedDates",
     [] {
       KVX_Framework::DatesManager::UpdateDate("Live", {2026, 2, 2});
       DateEvents::UpdateDatePair("Deal", {2026, 3, 3});
     }},
    {"RandomStream",
     [] {
       bool reached = false;
       GlimRandom::SetBlock(std::make_shared<GlimRandom::Block>("A", TimeSpan::FromDays(1), reached));
     }},
    // No clock runs in that world to take it.
    {"QueuedAction",
     [] {
       // Fails the test from inside the action if the next world's clock ever picks it up.
       NTimeManager::ExecuteInUpdate([] { ADD_FAILURE() << "an action of a world that has gone ran"; });
     }},
};

INSTANTIATE_TEST_SUITE_P(Foundation, AWorldAfterAnother, testing::ValuesIn(kLeft),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
