/*
 * Drives timers frame by frame in a sandbox world and reads the outcome from a component that
 * counts its calls. Timers are set through static functions and advance as the engine runs frames,
 * so the tests set them, run quarter-second frames and compare the count with what the manager
 * reports. An equal callback serves as the key of a timer when it is queried, paused, replaced or
 * cleared.
 */
#include "foundation/timers/timers_manager.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace Puddlewhisk::TimerManager {
namespace {

struct Ticker : engine::Component {
  static void Describe(engine::Type<Ticker>& type) {
    // These names must match the JSON below, where "timers" fills the field and "Ticker.Tick"
    // binds an event to the method.
    type.Field("timers", &Ticker::timers).Operation("Tick", &Ticker::Tick);
  }
  void Tick() { ++ticks; }

  std::vector<TimerPtr> timers;
  int ticks = 0;
};

class FrameTimers : public testing::Test {
 protected:
  // Builds a new callback at each call, which still finds the timer set with an earlier one.
  engine::Callback<> Tick() const { return {ticker, &Ticker::Tick}; }
  /// Quarters of a second add up without rounding.
  void RunQuarters(int count) {
    for (; count > 0; --count) sandbox.GetEngine().RunFrame(0.25);
  }

  // Declared before the two members that are spawned in it, and so destroyed after them.
  test::Sandbox sandbox;
  engine::Ref<TimersManager> manager = sandbox.Spawn<TimersManager>(R"({"TimersManager": {}})");
  engine::Ref<Ticker> ticker = sandbox.Spawn<Ticker>(R"({"Ticker": {"timers": [
      {"m_Interval": 0.4, "m_InfiniteLoops": true, "m_Event": "Ticker.Tick"}, {"m_Event": "Ticker.Tick"}]}})");
};

TEST_F(FrameTimers, ALoopFiresUntilItIsClearedAndReplacesItsEarlierSelf) {
  TimersManager::SetLoopableTimer(ticker, 0.1F, Tick());
  TimersManager::SetLoopableTimer(ticker, 0.5F, Tick());
  // A delay of 0 sets no timer and leaves the loop with the same callback in place.
  TimersManager::SetTimer(ticker, 0, Tick());
  RunQuarters(5);
  // A timer fires when its time is passed, not just reached: the 0.5 loop fires at 0.75 and 1.25
  // and carries 0.25 over, which leaves 0.25 of its cycle.
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_EQ(TimersManager::RemainingTime(Tick()), 4294967296.0F);
  EXPECT_EQ(TimersManager::CurrentCycleRemainingTime(Tick()), 0.25F);
  TimersManager::ClearTimer(Tick());
  RunQuarters(4);
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_EQ(TimersManager::RemainingTime(Tick()), -1);
}

TEST_F(FrameTimers, AFiniteTimerFiresEveryLoopWhateverTheFrameLength) {
  TimersManager::SetTimer(ticker, 0.5F, Tick());
  RunQuarters(2);
  EXPECT_EQ(ticker->ticks, 0);
  RunQuarters(1);
  EXPECT_EQ(ticker->ticks, 1);

  TimersManager::SetTimer(ticker, 0.01F, 3, Tick());
  RunQuarters(2);
  // At most one firing a frame: 0.25 covers the 0.01 interval many times, yet two frames use up
  // two of the three loops.
  EXPECT_EQ(TimersManager::RemainingLoopsCount(Tick()), 1);
  RunQuarters(1);
  EXPECT_EQ(ticker->ticks, 4);
  EXPECT_FALSE(TimersManager::IsTimerActive(Tick()));
}

TEST_F(FrameTimers, StandStillWhilePausedAndGoWithTheirOwner) {
  auto owner = std::make_unique<engine::Object>();
  TimersManager::SetLoopableTimer(owner.get(), 0.3F, Tick());
  RunQuarters(1);
  TimersManager::SetPaused(Tick(), true);
  RunQuarters(1);
  TimersManager::SetPaused(Tick(), false);
  sandbox.GetEngine().SetPaused(true);
  RunQuarters(1);
  sandbox.GetEngine().SetPaused(false);
  // Of the three frames only the first counted; the timer's own pause and the engine's each held
  // one back.
  EXPECT_EQ(TimersManager::ElapsedTime(Tick()), 0.25F);
  owner.reset();
  RunQuarters(1);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_FALSE(TimersManager::IsTimerActive(Tick()));
}

TEST_F(FrameTimers, AnActionMayClearAndSetTimers) {
  // On the first frame this action replaces the loop on Tick, before that has fired, with a single
  // timer, so the count ends at 1.
  TimersManager::SetTimer(ticker, 0.1F, {ticker, [this] { TimersManager::SetTimer(ticker, 0.1F, Tick()); }});
  TimersManager::SetLoopableTimer(ticker, 0.1F, Tick());
  RunQuarters(1);
  EXPECT_EQ(ticker->ticks, 0);
  RunQuarters(3);
  EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(FrameTimers, AuthoredTimersRunOnceAFrameThoughManagersAreDuplicated) {
  TimersManager::AddTimers(ticker, ticker->timers);
  for (int i = 0; i < 4; ++i) {
    const auto duplicate = sandbox.Spawn<TimersManager>(R"({"TimersManager": {}})");
    RunQuarters(1);
    EXPECT_FALSE(duplicate);
  }
  EXPECT_TRUE(manager);
  // The 0.4 loop fires in frame 2 at 0.5 and, with 0.1 carried over, in frame 4 at 0.6. The timer
  // without an interval adds nothing, nor do the duplicates, each gone after its frame.
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_TRUE(ticker->timers[1] > ticker->timers[0]);
  EXPECT_FALSE(ticker->timers[1] <= ticker->timers[0]);
}

void Ring() { ADD_FAILURE() << "the last world's timer rang"; }

// A world that ended paused, with a timer set, leaves the next world neither its pause nor its timer.
TEST(Timers, ANewWorldRunsItsOwnTimersOnly) {
  const engine::Callback<> ring = &Ring;
  {
    test::Sandbox last;
    last.Spawn<TimersManager>(R"({"TimersManager": {}})");
    TimersManager::SetLoopableTimer(last.Spawn<Ticker>(R"({"Ticker": {}})"), 0.25F, ring);
    last.GetEngine().SetPaused(true);
    last.GetEngine().RunFrame(0.25);
  }
  test::Sandbox next;
  EXPECT_FALSE(TimersManager::IsTimerActive(ring));
  next.Spawn<TimersManager>(R"({"TimersManager": {}})");
  const auto ticker = next.Spawn<Ticker>(R"({"Ticker": {}})");
  TimersManager::SetTimer(ticker, 0.25F, {ticker, &Ticker::Tick});
  // The first frame only reaches 0.25; the second passes it.
  for (int frame = 0; frame < 2; ++frame) next.GetEngine().RunFrame(0.25);
  EXPECT_EQ(ticker->ticks, 1);
}

}  // namespace
}  // namespace Puddlewhisk::TimerManager
