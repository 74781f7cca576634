/*
 * Checks how routines started on a component wait, end and fail, and how events call their
 * listeners, by running sandbox frames and reading what was noted. Routines write frame numbers or
 * markers into a shared vector, so its contents show which code ran and when. StartRoutine runs a
 * routine at once up to its first wait, and the frames run afterwards resume it.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Frames = std::shared_ptr<std::vector<int>>;

class Runner : public Component {
 public:
  Routine Count(Frames frames) {
    for (;; ++steps) {
      frames->push_back(Time::FrameCount());
      co_await NextFrame{};
    }
  }

  Routine DestroySelf(Frames frames) {
    co_await NextFrame{};
    DestroyImmediate(GetObject());
    // The object is already destroyed here, yet the step still writes to its member, so the
    // component's memory has to outlast the running step.
    frames->push_back(++steps);
    co_await NextFrame{};
    frames->push_back(-1);
  }

  void Hear() { ++steps; }

  int steps = 0;
};

// Both parameters are taken by value: a reference to a temporary wait would dangle once the
// statement that starts the routine has ended.
template <class Wait>
Routine NoteAfter(Wait wait, Frames frames) {
  co_await wait;
  frames->push_back(Time::FrameCount());
}

Routine Throw() {
  co_await NextFrame{};
  throw std::runtime_error("spilt milk");
}

class Routines : public testing::Test {
 protected:
  Ref<Runner> NewRunner() { return SceneObject::Create("runner")->AddComponent<Runner>(); }

  // Stands before host, whose initializer needs a running sandbox.
  test::Sandbox game;
  Ref<Runner> host = NewRunner();
  Frames frames = std::make_shared<std::vector<int>>();
};

TEST_F(Routines, EachWaitEndsInItsOwnFrame) {
  Time::SetTimeScale(0.5);
  host->StartRoutine(NoteAfter(EndOfFrame{}, frames));
  host->StartRoutine(NoteAfter(FixedStep{}, frames));
  host->StartRoutine(NoteAfter(RealSeconds{0.1F}, frames));
  // At half time scale 0.1 scaled seconds take 12 frames where the real ones take 6. The routine
  // that waits on this handle resumes in the same frame, hence the second 12.
  const auto slowest = host->StartRoutine(NoteAfter(Seconds{0.1F}, frames));
  host->StartRoutine(NoteAfter(slowest, frames));
  game.RunFrames(20);
  EXPECT_THAT(*frames, ElementsAre(1, 3, 6, 12, 12));
}

TEST_F(Routines, DeactivationEndsThemButDisablingDoesNot) {
  const auto handle = host->StartRoutine(host->Count(frames));
  host->SetEnabled(false);
  game.RunFrames();
  host->GetObject().SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->Count(frames)).IsRunning());
  host->GetObject().SetActive(true);
  game.RunFrames();
  EXPECT_THAT(*frames, ElementsAre(0, 1));
  EXPECT_FALSE(handle.IsRunning());
  // Each routine's frame holds a copy of the pointer, so a count of 1 means that both the ended
  // and the refused routine were freed.
  EXPECT_EQ(frames.use_count(), 1) << "the routines' parameters were not released";
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("not active")));
}

TEST_F(Routines, OneThatDestroysItsHostRunsToItsNextWait) {
  host->StartRoutine(host->DestroySelf(frames));
  game.RunFrames(3);
  EXPECT_THAT(*frames, ElementsAre(1));
}

TEST_F(Routines, AStepOfADestroyedObjectIsAbandonedAndItsCallerGoesOn) {
  const auto other = NewRunner();
  // Count has no end of its own, so the 1 can only be noted by the caller, resumed in the first
  // frame after the other object went.
  host->StartRoutine(NoteAfter(other->Count(frames), frames));
  DestroyImmediate(other->GetObject());
  game.RunFrames(3);
  EXPECT_THAT(*frames, ElementsAre(0, 1));
}

TEST_F(Routines, WhatAStepThrowsEndsItsCallerAndIsLogged) {
  host->StartRoutine(NoteAfter(Throw(), frames));
  game.RunFrames(2);
  EXPECT_TRUE(frames->empty());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Exception in runner (Runner): spilt milk"));
}

using Events = Routines;

TEST_F(Events, ListenersAreComparableAndGoWithTheirOwner) {
  const auto other = NewRunner();
  Event<int> event;
  event.Add(host, &Runner::Hear);
  event.Add(other, &Runner::Hear);
  event.Add(host, &Runner::Hear);
  event.Add(other, [this](int value) { frames->push_back(value); });
  // Takes away one of the two equal entries, so the next Invoke brings host's steps to 1, not 0 or
  // 2.
  event.Remove(host, &Runner::Hear);
  event.Invoke(1);
  EXPECT_EQ(host->steps, 1);
  EXPECT_EQ(other->steps, 1);

  DestroyImmediate(other);
  event.Invoke(2);
  EXPECT_THAT(*frames, ElementsAre(1));
}

TEST_F(Events, AListenerMayChangeOrDestroyTheEventAndItsOwner) {
  const auto other = NewRunner();
  auto event = std::make_unique<Event<>>();
  // The callable destroys the event that is calling it and then still reads its captures, so
  // Invoke must keep the callable and the remaining listeners alive until the pass ends.
  event->Add(other, [&] {
    event->Add(host, &Runner::Hear);
    event.reset();
    DestroyImmediate(other->GetObject());
    throw std::runtime_error("and then it threw");
  });
  event->Add(other, [&] { frames->push_back(-1); });
  event->Add(host, &Runner::Hear);
  event->Invoke();
  // One call is counted although two Hear entries were added: a listener added during Invoke has
  // to wait for the next one.
  EXPECT_EQ(host->steps, 1);
  EXPECT_TRUE(frames->empty());
  EXPECT_EQ(game.log.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace engine
