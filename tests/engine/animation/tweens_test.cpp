/*
 * Drives tweens on one box by running a sandbox for set stretches of time, then compares the box's
 * position, scale or rotation with values worked out by hand. Callbacks append letters to a shared
 * string, so a single comparison checks which of them ran, how often and in what order. Time adds
 * up within a test: a reading is taken after all the earlier runs, not from the start of the
 * tween.
 */
#include "engine/animation/tweens/tweens.h"

#include <gtest/gtest.h>

#include "engine/render/materials/material.h"
#include "engine/ui/graphics/image.h"
#include "support/sandbox.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
 protected:
  Tween MoveTo(float x, float seconds) {
    return Tweens::LocalMove(box, {x, 0, 0}, seconds).SetEase(Ease::Linear);
  }
  // The letter is added when the callback runs, through a pointer to the fixture.
  Callback<> Note(char letter) {
    return Callback<>::Unowned([this, letter] { notes += letter; });
  }

  // Moves time forward before reading, so two calls in a row give positions at two different
  // moments.
  float XAfter(double seconds) {
    sandbox.RunSeconds(seconds);
    return box->LocalPosition().x;
  }

  test::Sandbox sandbox;
  // Declared after the sandbox, so the box is created once the sandbox exists.
  Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnce) {
  const Tween tween = MoveTo(0.7F, 1).SetDelay(0.5F).OnStart(Note('s')).OnComplete(Note('c'));
  EXPECT_EQ(XAfter(0.25), 0);
  // Moved 0.25 s into a delay of 0.5 s. The next reading is at 1.0 s, halfway through the move:
  // from 10.7 to 0.7 that is 5.7, while a start read at creation would give 0.35.
  box->SetLocalPosition({10.7F, 0, 0});
  EXPECT_NEAR(XAfter(0.75), 5.7F, 1e-3);
  EXPECT_EQ(XAfter(0.5), 0.7F);
  EXPECT_FALSE(tween.IsActive());
  // Extra frames after the end would show a second completion as another letter.
  sandbox.RunFrames(3);
  EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
  MoveTo(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
  // A quarter second into the way back: 10 - 2.5 = 7.5. One more second passes the end of both
  // loops, at the start value.
  EXPECT_NEAR(XAfter(1.25), 7.5F, 1e-3);
  EXPECT_EQ(XAfter(1), 0);
  MoveTo(10, 1).SetLoops(Tween::kForever).OnComplete(Note('x'));
  EXPECT_NEAR(XAfter(3.25), 2.5F, 1e-3);
  EXPECT_EQ(notes, "c");
}

// Even a tween of no duration has to wait while the time scale is 0, so its completion must not be
// noted.
TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  Time::SetTimeScale(0);
  MoveTo(10, 0).OnComplete(Note('x'));
  Tweens::Scale(box, 2, 0.5F).SetUnscaled();
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(box->LocalScale(), Vec3(2));
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, KillingByTargetLeavesTheValueAndSkipsTheCompletion) {
  // The new target takes the move out of reach of a kill by transform and into reach of one by
  // object. The scaling keeps its own target, so it runs on and notes its completion.
  MoveTo(10, 1).SetTarget(box->GetObject()).OnComplete(Note('x'));
  Tweens::Scale(box, 2, 1).OnComplete(Note('c'));
  sandbox.RunSeconds(0.5);
  Tweens::Kill(box->GetObject());
  EXPECT_NEAR(XAfter(1), 5, 1e-3);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, CallbacksMayKillAndAddTweensInMidPass) {
  // The kill must also stop the move to 9, which is still due in the same pass, and the forty new
  // tweens must wait for the next frame. So x is 1 after the first frame and 2 after the second.
  MoveTo(1, 0).OnComplete({box, [this] {
                             Tweens::Kill(box);
                             for (int count = 0; count < 40; ++count) MoveTo(2, 0).OnComplete(Note('n'));
                           }});
  MoveTo(9, 0).OnComplete(Note('x'));
  EXPECT_EQ(XAfter(test::Sandbox::kFrame), 1);
  EXPECT_EQ(XAfter(test::Sandbox::kFrame), 2);
  EXPECT_EQ(notes, std::string(40, 'n'));
}

TEST_F(TweenTest, EndsSilentlyWhenItsObjectIsDestroyedFromInside) {
  // The object dies inside the tween's own step, once at its start and once at an update. Neither
  // the completion nor the endless scaling beside it may go on afterwards.
  for (const auto hook : {&Tween::OnStart, &Tween::OnUpdate}) {
    box = SceneObject::Create("Doomed")->GetTransform();
    const Tween tween = MoveTo(1, 0).OnComplete(Note('x'));
    (tween.*hook)({box, [this] { DestroyImmediate(box->GetObject()); }});
    Tweens::Scale(box, 2, 1).SetLoops(Tween::kForever);
    sandbox.RunFrames(3);
    EXPECT_FALSE(box);
    EXPECT_FALSE(tween.IsActive());
  }
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedOnce) {
  Tweens::To(
      box, [] { return 0.0F; }, [](float) { throw std::runtime_error("no"); }, 1, 1);
  sandbox.RunFrames(5);
  EXPECT_EQ(sandbox.log.TakeErrors().size(), 1U);
}

TEST_F(TweenTest, PictureShortcutsChangeOnlyTheirOwnValue) {
  const auto image = sandbox.Spawn<Image>(R"({"name": "Bar", "rect": {}, "Image": {"material": {}}})");
  Tweens::Fade(image, 0, 1);
  Tweens::Fill(image, 0, 1);
  Tweens::MaterialFloat(image->material, "_Glow", 4, 1);
  sandbox.RunFrames();
  // Changed while the fade runs: a fade that wrote back the whole colour it had read at its start
  // would undo this.
  image->color.g = 0;
  sandbox.RunFrames(29);
  EXPECT_EQ(image->color.g, 0);
  // With no ease set, the default curve is three quarters through at half time: 1 falls to 0.25,
  // and the glow reaches 3 of 4.
  EXPECT_NEAR(image->color.a, 0.25F, 1e-3);
  EXPECT_NEAR(image->fillAmount, 0.25F, 1e-3);
  EXPECT_NEAR(image->material->GetFloat("_Glow"), 3, 1e-3);
}

TEST_F(TweenTest, ASequenceChainsValuesAndCallsInOrder) {
  // The timeline is: a at 0, the move and the joined scaling from 0, b at 1, a pause until 1.5, c,
  // the second move until 2.5, then d and e. The readings fall at 0.5, 1.25, 2.0 and 2.5 s.
  Tweens::NewSequence(box)
      .AppendCallback(Note('a'))
      .Append(MoveTo(10, 1).OnComplete(Note('b')))
      .Join(Tweens::Scale(box, 3, 0.5F))
      .AppendInterval(0.5F)
      .AppendCallback(Note('c'))
      .Append(MoveTo(20, 1))
      .AppendCallback(Note('d'))
      .OnComplete(Note('e'));
  EXPECT_NEAR(XAfter(0.5), 5, 1e-3);
  EXPECT_EQ(box->LocalScale(), Vec3(3));
  EXPECT_EQ(XAfter(0.75), 10);
  EXPECT_NEAR(XAfter(0.75), 15, 1e-3);
  EXPECT_EQ(XAfter(0.5), 20);
  EXPECT_EQ(notes, "abcde");
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsEvenWithinOneFrame) {
  Tweens::NewSequence(box)
      .AppendCallback(Note('a'))
      .Append(MoveTo(1, 0.001F))
      .AppendCallback(Note('b'))
      .SetLoops(3);
  // Three loops of a millisecond fit into one frame, and none of their calls may be lost.
  EXPECT_EQ(XAfter(test::Sandbox::kFrame), 1);
  EXPECT_EQ(notes, "ababab");
}

TEST_F(TweenTest, ASequencePlaysBackwardsInAYoyo) {
  Tweens::NewSequence(box).Append(MoveTo(10, 1)).Append(MoveTo(30, 1)).SetLoops(2, LoopType::Yoyo);
  // Half a second into the way back the second move is halfway, between 30 and 10. A second later
  // the first one is, between 10 and 0.
  EXPECT_NEAR(XAfter(2.5), 20, 1e-2);
  EXPECT_NEAR(XAfter(1), 5, 1e-2);
  EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, AWiggleTurnsTheShortWayUntilItsObjectIsGone) {
  const auto turn = [this](float z) {
    return Tweens::LocalRotate(box, {0, 0, z}, 0.5F).SetEase(Ease::Linear);
  };
  const Tween wiggle = Tweens::NewSequence(SceneObject::Create("Owner"))
                           .Append(turn(-10))
                           .Append(turn(10))
                           .SetLoops(Tween::kForever);
  sandbox.RunSeconds(1.25);
  // The second loop starts from 0 again, so halfway to -10 the angle is -5, read as 355. At 1.875
  // s the second turn is three quarters of the way from -10 to 10, at 5, having passed through 0.
  EXPECT_NEAR(box->LocalEulerAngles().z, 355, 0.01);
  sandbox.RunSeconds(0.625);
  EXPECT_NEAR(box->LocalEulerAngles().z, 5, 0.5);
  // The sequence was made for another object, so it has to end because the box that its turns move
  // is gone.
  Destroy(box->GetObject());
  sandbox.RunFrames(2);
  EXPECT_FALSE(wiggle.IsActive());
}

}  // namespace
}  // namespace engine
