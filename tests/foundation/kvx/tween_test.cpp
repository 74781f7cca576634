/*
 * Checks easing values against fixed numbers, then drives tweens in two ways: stepped by hand, and
 * run by a sandboxed game through their owners. Tween callbacks append to one list of numbers,
 * with a distinct offset per listener, so the list shows which listener ran and with what value.
 */
#include <gmock/gmock.h>

#include "foundation/kvx/easing/tween_manager.h"
#include "support/sandbox.h"

namespace KVX_Framework {
namespace {

using testing::ElementsAre;

TEST(KvxEasings, FollowTheirFormulas) {
  using enum Easings::All;
  const std::tuple<Easings::All, float, float> cases[] = {
      {Linear, 2, 1},
      {Quadratic, 0.5, 1},
      {Spring, 0.5, 1.05102F},
      {EaseInQuad, 2, 4},
      {EaseInOutCubic, 0.75, 0.9375},
      {EaseOutSine, 1 / 3.0F, 0.5},
      {EaseInExpo, 0, 0.0009765625F},
      {EaseOutExpo, 1, 0.9990234F},
      {EaseOutCirc, 0.4F, 0.8F},
      {EaseOutBounce, 0.5, 0.765625F},
      {EaseInOutBack, 0.25, -0.0996818F},
      {EaseOutElastic, 0.5, 1.015625F},
      {EaseInOutElastic, 1, 1},
  };
  for (const auto& [ease, time, value] : cases)
    EXPECT_NEAR(Easings::GetValue(ease, time), value, 2e-5) << int(ease);
  EXPECT_EQ(Easings::Functions().size(), 33);
  // A mode combined with Linear has no function; the lookup answers -1 instead of throwing.
  EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Linear, 0.5), -1);
  EXPECT_FALSE(EasingCurves::GetEaseFunc(static_cast<EasingCurves::List>(34)));
}

class KvxTweens : public testing::Test {
 protected:
  Tween::Listener Note(float offset) {
    return Tween::Listener::Unowned(
        [this, offset](Tween& tween) { notes.push_back(offset + tween.Value()); });
  }

  test::Sandbox game;
  std::vector<float> notes;
};

TEST_F(KvxTweens, EndExactlyAndFinishOnce) {
  Tween tween({"id", 0, 1, 1}, EasingCurves::Linear, Note(0), Note(10));
  // The step of -1 reports 0, the two quarters 0.25 and 0.5, and the step of 3 is held at 1 and
  // then finishes as 10 + 1. The last step and the stop must add nothing.
  for (const float step : {-1.0F, 0.25F, 0.25F, 3.0F, 1.0F}) tween.Update(step);
  tween.Stop(Tween::StopAction::CallFinish);
  EXPECT_THAT(notes, ElementsAre(0, 0.25, 0.5, 1, 11));
}

TEST_F(KvxTweens, AreReplacedPausedAndStoppedByOwnerOrId) {
  const auto first = engine::SceneObject::Create("first");
  const auto second = engine::SceneObject::Create("second");
  second->AddComponent<TweenManager>();
  TweenManager::Delay(first, "move", 0.5, false, Note(10));
  // Same owner and same id, so this replaces the tween before it: no 11 may turn up in the notes.
  // The tween on the second object shares the id but not the owner, and lives on.
  const auto running = TweenManager::Delay(first, "move", 1, false, Note(20));
  const auto paused = TweenManager::Delay(second, "move", 1, false, Note(30));
  TweenManager::PauseTween(second);
  game.RunSeconds(0.75);
  EXPECT_NEAR(running->Value(), 0.75, 1e-4);
  EXPECT_EQ(paused->Time(), 0);
  TweenManager::ResumeTween(second);
  game.RunSeconds(0.125);
  EXPECT_NEAR(paused->Time(), 0.125, 0.02);

  // Stopping by id reaches both owners. Both values jump to 1 before the finish call, giving 20 +
  // 1 and 30 + 1.
  TweenManager::StopTween("move", Tween::StopAction::CompleteInterpolationAndCallFinish);
  EXPECT_THAT(notes, testing::UnorderedElementsAre(21, 31));
}

}  // namespace
}  // namespace KVX_Framework
