/*
 * Tests the animator by playing small state machines, written as JSON, on an object with a child
 * to move and a component to animate. The fixture spawns the object, simulated time is run, and
 * the tests read back positions, fields and the current state. They cover how clips apply and undo
 * their values, how states change, how layers blend, and when events and exit hooks run. Faulty
 * content must be reported as well.
 */
#include "engine/animation/machines/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/machines/state_behaviour.h"
#include "support/sandbox.h"

namespace engine {
namespace {

struct Puppet : Component {
  // Clips reach fields and events reach methods by these names, as in "Puppet.tint.a" or
  // "Puppet.Say", so renaming one breaks the JSON below.
  static void Describe(Type<Puppet>& type) {
    type.Field("tint", &Puppet::tint)
        .Field("mood", &Puppet::mood)
        .Operation("Say", &Puppet::Say)
        .Operation("Vanish", &Puppet::Vanish);
  }
  void Say(const std::string& word) { said += word; }
  // Destroys the object at once, and with it the animator that is running the event.
  void Vanish() { DestroyImmediate(GetObject()); }

  Color tint = Color::White();
  std::string mood = "calm";
  std::string said;
};

struct ExitCounter : StateBehaviour {
  void OnStateExit(Animator&) override { ++exits; }
  int exits = 0;
};

class AnimatorTest : public testing::Test {
 protected:
  // Takes the inside of the "layers" object. The types are registered first because the JSON names
  // them.
  void Make(const std::string& layers) {
    Register<Puppet>();
    Register<ExitCounter>();
    animator =
        sandbox.Spawn<Animator>(R"({"name": "Cat", "Puppet": {}, "Animator": {"machine": {"layers": {)" +
                                layers + R"(}}}, "children": [{"name": "Paw", "position": [100, 5]}]})");
    paw = animator->GetTransform().Find("Paw");
    puppet = animator->GetComponent<Puppet>();
  }

  // Time moves on with every call, so successive checks in a test build on one another.
  float XAfter(double seconds) {
    sandbox.RunSeconds(seconds);
    return paw->LocalPosition().x;
  }

  // Declared first and so destroyed last, after the references into it.
  test::Sandbox sandbox;
  Ref<Animator> animator;
  Ref<Transform> paw;
  Ref<Puppet> puppet;
};

// The paw rests at x 100 and "move" adds to that, so half a second of walking gives 105. The first
// state, idle, is where the layer starts.
constexpr const char* kWalk = R"("Base": {"states": {
  "idle": {}, "walk": {"tracks": {"Paw:move.x": [[0, 0], [1, 10, "Linear"]]}}}})";

TEST_F(AnimatorTest, AClipMovesTransformsAndFieldsAndLeavesThemAsItFoundThem) {
  Make(R"("Base": {"states": {"wave": {"tracks": {
    "Paw:move": [[0, [0, 0]], [1, [10, 20]]], "Paw:rotation": [[0, 0], [1, 500]], "scale": [[0, 1], [1, 3]],
    "Paw:active": [[0, true], [0.4, false]], "Puppet.tint.a": [[0, 1], [1, 0]],
    "Puppet.mood": [[0, "glad"], [0.75, "sad"]]}}, "still": {}}})");
  // Halfway, numbers are halfway too: 100 + 5 and 5 + 10. The rotation passes through 250 on its
  // way to 500 instead of taking the shortest turn. Text cannot blend, so "glad" holds until 0.75.
  EXPECT_NEAR(XAfter(0.5), 105, 1e-3);
  EXPECT_NEAR(paw->LocalPosition().y, 15, 1e-3);
  EXPECT_NEAR(paw->LocalEulerAngles().z, 250, 0.01);
  EXPECT_NEAR(animator->GetTransform().LocalScale().y, 2, 1e-3);
  EXPECT_NEAR(puppet->tint.a, 0.5F, 1e-3);
  EXPECT_EQ(puppet->mood, "glad");
  EXPECT_FALSE(paw->GetObject().ActiveSelf());

  animator->Play("still");
  EXPECT_EQ(XAfter(0.1), 100);
  EXPECT_EQ(puppet->mood, "calm");
  EXPECT_TRUE(paw->GetObject().ActiveSelf());
  // The state has no tracks, so a position set from outside must not be overwritten.
  paw->SetLocalPosition({7, 0, 0});
  EXPECT_EQ(XAfter(0.1), 7);
}

TEST_F(AnimatorTest, PlayGoesOnInTheSameStateUnlessGivenATime) {
  Make(kWalk);
  animator->Play("walk");
  EXPECT_EQ(animator->CurrentState().shortNameHash, Animator::StringToHash("walk"));
  EXPECT_EQ(animator->Clips().at(1)->Name(), "walk");
  sandbox.RunSeconds(0.25);
  // Playing the current state again does not restart it: 0.25 + 0.25 seconds give 105. Passing a
  // time of 0 does restart it, and at double speed 0.1 seconds then give 102.
  animator->Play("walk");
  EXPECT_NEAR(XAfter(0.25), 105, 1e-3);
  animator->Play(Animator::StringToHash("walk"), 0, 0);
  animator->speed = 2;
  EXPECT_NEAR(XAfter(0.1), 102, 1e-3);
  EXPECT_EQ(XAfter(1), 110);
  // The paw holds at the clip's end while the state's time runs on past it.
  EXPECT_GT(animator->CurrentState().normalizedTime, 2);
  EXPECT_FALSE(animator->IsPlaying());
  animator->Play("fly");
  EXPECT_EQ(sandbox.log.TakeWarnings().size(), 1U);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets) {
  Make(kWalk);
  animator->Play("walk");
  sandbox.RunSeconds(0.5);
  animator->SetEnabled(false);
  // A disabled animator leaves the paw where it was, at 105, instead of putting it back.
  EXPECT_NEAR(XAfter(1), 105, 1e-3);
  animator->SetEnabled(true);
  animator->unscaledTime = true;
  Time::SetTimeScale(0);
  EXPECT_NEAR(XAfter(0.1), 106, 1e-3);
  // Keeping comes first, because the reset loses the progress: 0.7 seconds give 107, then idle
  // gives 100.
  for (const bool keep : {true, false}) {
    animator->keepStateOnDisable = keep;
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    EXPECT_NEAR(XAfter(0.1), keep ? 107 : 100, 1e-3);
  }
}

TEST_F(AnimatorTest, TransitionsFollowTriggersConditionsAndExitTimes) {
  // A transition without "from" may start in any state, and one without a condition waits for the
  // end of its state. Both values under "if" must match, so Tired alone does not lead to the nap.
  Make(R"("Base": {"states": {"idle": {}, "hop": {"length": 0.5}, "nap": {"tracks": {"Paw:position.x": 0}}},
    "transitions": [{"to": "hop", "trigger": "Hop"}, {"from": "hop", "to": "idle"},
                    {"to": "nap", "if": {"Tired": true, "Hour": 3}, "fade": 1}]})");
  animator->SetTrigger("Hop");
  animator->SetBool("Tired", true);
  sandbox.RunSeconds(0.4);
  EXPECT_EQ(animator->CurrentState().name, "hop");
  sandbox.RunSeconds(0.2);
  EXPECT_EQ(animator->CurrentState().name, "idle");
  animator->SetInteger("Hour", 3);
  // One frame lets the nap begin. A quarter of the one-second fade from 100 to 0 then gives 75.
  sandbox.RunFrames();
  EXPECT_NEAR(XAfter(0.25), 75, 1e-2);
  EXPECT_EQ(XAfter(1), 0);
}

TEST_F(AnimatorTest, ALayerCoversThoseBelowByItsWeight) {
  Make(R"("Body": {"states": {"a": {"tracks": {"Paw:position.x": 10}}}},
          "Head": {"weight": 0, "states": {"b": {"tracks": {"Paw:position.x": 30, "Puppet.mood": "glad"}}}})");
  // At weight 0.25 the number blends, 10 + 0.25 * 20 = 15, but the text stays with what lies
  // below.
  for (const auto& [weight, x, mood] : {std::tuple{0.0F, 10, "calm"}, {1, 30, "glad"}, {0.25F, 15, "calm"}}) {
    animator->SetLayerWeight(animator->LayerIndex("Head"), weight);
    EXPECT_EQ(XAfter(0.1), x);
    EXPECT_EQ(puppet->mood, mood);
  }
}

TEST_F(AnimatorTest, EventsFireOnceInEveryLoop) {
  // The events are listed out of order and must fire by time. The last one makes the loop half a
  // second long, so at 0.5 and again at 1.0 both "c" and the next round's "a" fire.
  Make(R"("Base": {"states": {"purr": {"loop": true,
    "events": [[0.5, "Puppet.Say", "c"], [0, "Puppet.Say", "a"], [0.25, "Puppet.Say", "b"]]}}})");
  sandbox.RunSeconds(1.1);
  EXPECT_EQ(puppet->said, "abcabca");
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnAnimator) {
  // Both events fall due at 0.1, and the first destroys the animator, so running the rest must not
  // touch it.
  Make(R"("Base": {"states": {"go": {"tracks": {"Paw:turn": [[0, 0], [1, 9]]},
    "events": [[0.1, "Puppet.Vanish"], [0.1, "Puppet.Say", "late"]]}}})");
  sandbox.RunSeconds(0.5);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ExitHooksRunAtTheEndAndOnInterruptionButNotInsidePlay) {
  Make(R"("Base": {"states": {"idle": {}, "open": {"length": 0.5}}, "behaviours": {"open": "ExitCounter"},
                   "transitions": [{"from": "open", "to": "idle"}]})");
  const auto counter = animator->GetBehaviours<ExitCounter>().at(0);
  animator->Play("open");
  sandbox.RunSeconds(0.5);
  EXPECT_EQ(counter->exits, 1);
  animator->Play("open");
  sandbox.RunFrames();
  animator->Play("idle");
  // Play interrupts "open", but its exit hook waits for a later update, so the count is still 1
  // here.
  EXPECT_EQ(counter->exits, 1);
  sandbox.RunSeconds(1);
  EXPECT_EQ(counter->exits, 2);
}

TEST_F(AnimatorTest, MistakesInContentAreNamed) {
  // An unknown track, an unknown field, an axis that cannot be moved and a missing argument are
  // refused when the machine is built.
  for (const char* clip : {R"({"tracks": {"wobble": 1}})", R"({"tracks": {"Puppet.age": 1}})",
                           R"({"tracks": {"move.z": 1}})", R"({"events": [[0, "Puppet.Say"]]})"}) {
    EXPECT_THROW(Make(std::string(R"("Base": {"states": {"a": )") + clip + "}}"), ContentError) << clip;
  }
  EXPECT_THROW(Make(R"("Base": {"states": {"a": {}}, "transitions": [{"to": "b"}]})"), ContentError);
  // A missing child is no build error. It is logged once, not again in each of the three frames.
  Make(R"("Base": {"states": {"a": {"tracks": {"Tail:turn": 1}}}})");
  sandbox.RunFrames(3);
  EXPECT_EQ(sandbox.log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace engine
