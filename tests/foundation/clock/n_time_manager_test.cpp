/*
 * Drives the game's clock, its scheduled tasks, its queue of actions and its division of the day
 * from a sandbox whose device time starts at 2026-12-20 00:30. Tasks and queued actions report by
 * raising one counter, and they run as the test lets frames or seconds pass.
 */
#include "foundation/clock/n_time_manager.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "foundation/clock/time_configuration.h"
#include "support/sandbox.h"

namespace Glimmerbark::TimeManager {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// The fixture is an engine object too, so that callbacks can be bound to it.
class GameClock : public testing::Test, public engine::Object {
 protected:
  void Count() { ++calls; }
  void ScheduleIn(double seconds) {
    clock->ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(seconds));
  }

  // Declared before the clock, which is spawned in it and must be gone first.
  test::Sandbox sandbox{{.localTime = {2026, 12, 20, 0, 30}}};
  engine::Ref<NTimeManager> clock = sandbox.Spawn<NTimeManager>(R"({"NTimeManager": {}})");
  engine::Callback<> action{this, &GameClock::Count};
  int calls = 0;
};

TEST_F(GameClock, RunsOnFromASnapshotAndAddsTheOffset) {
  NTimeManager::OverwriteCurrentTime(DateTime(2030, 1, 1));
  sandbox.GetHost().GetClock().Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2030, 1, 1, 0, 0, 5));

  engine::Preferences::SetString("SnapShotDateTime", "2020-05-01 12:00:00.0000000");
  engine::Preferences::SetString("SnapShotRealTime", "2026-12-19 23:30:05.0000000");
  // The device clock shows 00:30:05, one hour after the saved real time. That hour and the 44 of
  // the offset lead from May 1, 12:00 to May 3, 09:00.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(44));
  EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 5, 3, 9));
  // The offset builds on the one before: 23 hours back from May 3, 09:00 is May 2, 10:00.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(-23));
  EXPECT_EQ(NTimeManager::Today(), DateTime(2020, 5, 2));
}

TEST_F(GameClock, RunsATaskAfterItsWholeSeconds) {
  // Half a second has no whole seconds, so the task runs within the call.
  ScheduleIn(0.5);
  EXPECT_EQ(calls, 1);
  ScheduleIn(2.9);
  // 40 days are 3,456,000,000 milliseconds, more than a 32-bit int holds; the task must not come
  // early.
  ScheduleIn(40 * 86400);
  sandbox.RunSeconds(1.9);
  EXPECT_EQ(calls, 1);
  sandbox.RunSeconds(0.15);
  EXPECT_EQ(calls, 2);
}

TEST_F(GameClock, CancelsTheFirstPendingSchedulingOnly) {
  ScheduleIn(1);
  ScheduleIn(2);
  clock->RemoveActiveTask(action);
  // The second call cancels nothing more, so one of the two schedulings still runs.
  clock->RemoveActiveTask(action);
  sandbox.RunSeconds(3);
  EXPECT_EQ(calls, 1);

  ScheduleIn(1);
  sandbox.RunSeconds(2);
  // The finished scheduling of the same action does not stand in the way of cancelling this one.
  ScheduleIn(1);
  clock->RemoveActiveTask(action);
  sandbox.RunSeconds(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(GameClock, RunsQueuedActionsInOrderAFrameLater) {
  // Multiplying makes the order visible: 0 + 1, then times 10, gives 10, while the reverse order
  // would give 1. The action queued from inside waits for a later frame and makes it 11.
  const engine::Callback<> queueMore{this, [this] { calls *= 10, NTimeManager::ExecuteInUpdate(action); }};
  std::thread([&] {
    for (const auto& each : {action, {}, queueMore}) NTimeManager::ExecuteInUpdate(each);
  }).join();
  sandbox.RunFrames();
  EXPECT_EQ(calls, 10);
  sandbox.RunFrames(2);
  EXPECT_EQ(calls, 11);
}

TEST_F(GameClock, CutsTheDayIntoPeriods) {
  TimeConfiguration& config = *NTimeManager::Config();
  EXPECT_NE(config.GetPeriobByBlockIndex(clock->DayLenght() - 1), eDayPeriods::none);
  EXPECT_EQ(config.GetCurrentTimePeriod({2026, 12, 20, 5, 30}), 5);

  using enum eDayPeriods;
  // The periods are laid end to end: Night takes blocks 0 to 7, Sunrrise none, Day 8 to 19. The
  // remaining four of the 24 have no owner.
  config.colorByPeriod = {
      {Night, {.blocksOnDay = 8}}, {Sunrrise, {.blocksOnDay = 0}}, {Day, {.blocksOnDay = 12}}};
  const auto blocks = config.GetArrangedTimeDay();
  ASSERT_EQ(blocks.size(), 24);
  for (const auto& [index, period] : {std::pair{0, Night}, {7, Night}, {8, Day}, {19, Day}, {20, none}}) {
    EXPECT_EQ(config.GetPeriobByBlockIndex(index), period) << index;
    EXPECT_EQ(blocks[index].ownerPeriod, period) << index;
  }
  EXPECT_EQ(config.GetPeriobByBlockIndex(-1), none);
}

}  // namespace
}  // namespace Glimmerbark::TimeManager
