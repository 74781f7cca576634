/*
 * Checks the tween engine on a simulated clock: easing formulas, delayed calls, time scale,
 * killing and completing, collections, and the shapes that move, turn, scale, fade and scroll
 * objects. The fixture starts the engine on a host object, and its callbacks append letters to one
 * string, so a single comparison shows which callbacks ran, how often and in what order. Tests
 * start cases, let frames or seconds pass, and then compare that string or the object's values.
 */
#include "pipkin/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/animation/machines/animator.h"
#include "engine/core/random_generator.h"
#include "engine/render/materials/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "pipkin/core/name_hash.h"
#include "pipkin/core/scroll_extensions.h"
#include "pipkin/tween/behaviors/tween_behavior_kinds.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/shapes/playback_tween_cases.h"
#include "pipkin/tween/shapes/renderer_tween_cases.h"
#include "pipkin/tween/shapes/scroll_snapping.h"
#include "pipkin/tween/system_tween_cases.h"
#include "support/sandbox.h"

namespace Pipkin {
namespace {

using engine::Ref;
using engine::Transform;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

// Compares by distance, so the 0.01 covers all three axes together. The expected vector is copied
// into an array because that is printed as three readable numbers.
MATCHER_P(IsNear, expected, testing::PrintToString(std::array{expected.x, expected.y, expected.z})) {
  *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) < 0.01F;
}

class PipkinTween : public testing::Test {
 protected:
  // The first number is the size of the list that the growth test counts from. The fixture's
  // members, the box among them, already exist when this body runs.
  PipkinTween() { sandbox.Spawn<Tween>(R"({"name": "Host", "Pipkin.Tween": {}})")->Init(300, 30, 0); }

  // The callback belongs to no object, unlike those written with the box in front, and it writes
  // to the fixture, which outlives the cases of its test.
  SimpleCallback Note(char letter) {
    return SimpleCallback::Unowned([this, letter] { notes += letter; });
  }
  Ref<Transform> Place(Vec3 position) {
    const Ref transform = engine::SceneObject::Create("Box")->GetTransform();
    transform->SetPosition(position);
    return transform;
  }

  // Has to be declared before the box, since members are built in this order and placing the box
  // creates a scene object.
  test::Sandbox sandbox;
  Ref<Transform> box = Place({0, 0, 0});
  std::string notes;
};

TEST(PipkinEase, FormulasKeepTheirEndsAndTheirOwnShapes) {
  using enum Ease::Type;
  for (const auto& [type, name] : engine::EnumMembers<Ease::Type>()) {
    EXPECT_NEAR(Ease::Interpolate(0, type), 0, 1e-5) << name;
    EXPECT_NEAR(Ease::Interpolate(1, type), 1, 1e-5) << name;
    // Progress may run past 1, where the usual formula for a circular start takes the root of 1 -
    // p * p, a negative number, and would give NaN.
    EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.1F, type))) << name;
  }
  // The values tell the shapes apart where their ends agree. QuadOutIn at 0.75 is 1 - 2 * 0.25 *
  // 0.25 = 0.875, and QuintIn at 1.1 is 1.1 to the fifth power, which shows that progress is not
  // cut off at 1. BackIn falls below 0 and BackOut rises above 1.
  const std::tuple<Ease::Type, float, float> cases[] = {
      {QuadOutIn, 0.75F, 0.875F},  {CubicOut, 0.5F, 0.875F},   {QuartInOut, 0.25F, 0.03125F},
      {QuintIn, 1.1F, 1.61051F},   {SineOut, 0.5F, 0.70711F},  {CircOut, 0.2F, 0.6F},
      {ExpoInOut, 0.55F, 0.75F},   {ElasticOut, 0.1F, 1.227F}, {ElastinInOut, 0.55F, 1.1135F},
      {BackIn, 0.5F, -0.375F},     {BackOut, 0.5F, 1.375F},    {BackInOut, 0.75F, 1.1875F},
      {BounceOut, 0.5F, 0.71875F}, {BounceOut, 0.95F, 0.973F}, {BounceInOut, 0.25F, 0.14063F}};
  for (const auto& [type, p, expected] : cases) {
    EXPECT_NEAR(Ease::Interpolate(p, type), expected, 1e-4) << engine::EnumName(type);
  }
}

TEST_F(PipkinTween, CustomCurvesAreFoundByNameAndUnknownOnesRunStraight) {
  auto curves = engine::Assets::LoadAll<CustomEasingFunction>("easings");
  curves.push_back(engine::Assets::Create<CustomEasingFunction>("Long", engine::Curve::Linear(0, 0, 2, 8)));
  curves.push_back(engine::Assets::Create<CustomEasingFunction>("Long", engine::Curve::Constant(0)));
  Ease::Init(curves);
  // Progress is stretched over the curve's own length: 0.5 of 2 seconds is time 1, where the line
  // to 8 has reached 4. The second curve of the same name would give 0, so the first one wins.
  EXPECT_EQ(Ease::GetCustomEasingFunction(NameHash("Long")).Interpolate(0.5F), 4);
  EXPECT_LT(Ease::GetCustomEasingFunction("Dock Easing").Interpolate(0.3F), 0);
  EXPECT_GT(Ease::GetCustomEasingFunction("Dock Rotation Easing").Interpolate(0.6F), 1);
  EXPECT_EQ(Ease::GetCustomEasingFunction("Odd").Interpolate(0.3F), 0.3F);
  EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre("[Tween]: Custom easing Odd is missing!"));
}

TEST_F(PipkinTween, DelaysAndFrameCountsCallBackOnTime) {
  // With no delay the callback runs at once, and there is no active case left to kill.
  EXPECT_FALSE(KillActive(Tween::DelayedCall(0, Note('0'))));
  Tween::DelayedCall(0.04F, Note('d'));
  Tween::NextFrame(Note('n'));
  Tween::NextFrame(Note('l'), 0, false, UpdateMethod::LateUpdate);
  Tween::DelayedCall(0.05F, Note('f'), false, UpdateMethod::FixedUpdate);
  for (int frame = 0; frame < 5; ++frame, notes += '|') sandbox.RunFrames();
  // Each bar closes a frame of a sixtieth of a second. The call after 0.04 seconds therefore comes
  // in the third frame, which ends at 0.05, and the late update still runs in the very first one.
  EXPECT_EQ(notes, "0l|n|d|f||");
}

TEST_F(PipkinTween, AScaledCaseWaitsOutAStandstillEvenWhenCompleted) {
  engine::Time::SetTimeScale(0);
  // Completing skips both waits of 9 seconds, but the callback still waits for an update with
  // scaled time, so it comes only after the time scale is back at 1.
  Tween::DelayedCall(9, Note('s'))->SetDelay(9)->Complete();
  Tween::DoFloat(0, 1, 0, {box, [this] { notes += '.'; }}, 0, true)->OnComplete(Note('u'));
  sandbox.RunFrames(3);
  EXPECT_EQ(notes, "..u");
  engine::Time::SetTimeScale(1);
  sandbox.RunFrames();
  EXPECT_EQ(notes, "..us");
}

TEST_F(PipkinTween, TimeReachedCallbacksFireOnceInOrderAndNeverAtTheEnd) {
  Tween::DelayedCall(1, Note('c'))
      ->OnTimeReached(0.5F, Note('a'))
      ->OnTimeReached(1, Note('x'))
      ->OnTimeReached(0.5F, Note('b'));
  Tween::PauseAll();
  sandbox.RunSeconds(2);
  EXPECT_EQ(notes, "");
  Tween::Resume(UpdateMethod::Update);
  sandbox.RunSeconds(1.1);
  // Both callbacks for 0.5 run in the order they were added. The one set for the full duration
  // never runs, because the case ends there.
  EXPECT_EQ(notes, "abc");
}

TEST_F(PipkinTween, CasesStartedAndKilledAtAnyMomentEachEndOnce) {
  struct Entry {
    TweenCasePtr tween;
    int completions = 0;
    bool killed = false;
  };
  // A deque keeps references to its entries valid while new ones are added at the end. The
  // callbacks hold such references, and in a vector they would be left dangling.
  std::deque<Entry> entries;
  engine::RandomGenerator random(7);
  // Runs between frames and also inside callbacks, so cases are started and killed while the
  // engine is going through its list. The fixed seed repeats the same sequence, and the cap on
  // entries lets it come to an end.
  std::function<void()> meddle = [&] {
    if (entries.size() >= 1500) return;
    for (int count = random.Range(0, 3); count > 0; --count) {
      Entry& entry = entries.emplace_back();
      entry.tween = Tween::DelayedCall(random.Range(0.001F, 0.1F), {box, [&] {
                                                                      // Counted before meddling, so the case whose
                                                                      // callback is running is no longer picked to be
                                                                      // killed.
                                                                      ++entry.completions;
                                                                      meddle();
                                                                    }});
    }
    if (entries.empty() || random.Range(0, 2) == 0) return;
    // Picks among the newest eight at most, as older cases have probably ended already.
    Entry& victim = entries[entries.size() - 1 - random.Range(0, std::min<int>(entries.size(), 8))];
    if (victim.completions == 0) victim.killed |= KillActive(victim.tween);
  };
  for (int frame = 0; frame < 400; ++frame, meddle()) sandbox.RunFrames();
  // No delay is longer than 0.1 seconds, so by now whatever was started has either completed or
  // been killed.
  sandbox.RunSeconds(5);
  ASSERT_GT(entries.size(), 500U);
  for (const Entry& entry : entries) ASSERT_EQ(entry.completions, entry.killed ? 0 : 1);
  EXPECT_FALSE(Tween::Tweens()[Tween::TWEEN_UPDATE].HasActiveTweens());
}

TEST_F(PipkinTween, TheListGrowsByFiftyWithAWarning) {
  for (int count = 0; count < 351; ++count) Tween::DelayedCall(1, Note('.'));
  // The list holds 300 cases at first, so the 301st makes it 350 and the 351st makes it 400.
  EXPECT_THAT(sandbox.log.TakeWarnings(), ElementsAre(HasSubstr("size - 350."), HasSubstr("size - 400.")));
}

TEST_F(PipkinTween, ACallbackMayDestroyTheTargetOrUnloadTheEngine) {
  const auto doomed = DOScale(box, 2, 1)->OnComplete(Note('x'));
  // The target disappears in the middle of an update of its own case, which then has to stop
  // without calling its completion.
  doomed->OnTimeReached(0, {box, [this] { engine::DestroyImmediate(box->GetObject()); }});
  Tween::NextFrame(&Tween::DestroyObject);
  const auto dropped = Tween::DelayedCall(0.1F, Note('x'));
  sandbox.RunSeconds(2);
  // Neither the case without its target nor the one pending when the engine was destroyed may
  // still be active.
  EXPECT_FALSE(doomed->IsActive || KillActive(dropped));
  Tween::DelayedCall(0.1F, Note('a'));
  Tween::NextFrame(nullptr);
  sandbox.RunSeconds(1);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(sandbox.log.TakeErrors().size(), 1U);
}

TEST_F(PipkinTween, ACollectionReportsOnlyWhenAllItsCasesHaveCompleted) {
  const auto gather = [this](char letter) {
    // Cases started between the two calls join the collection without being handed over.
    const auto collection = Tween::BeginTweenCaseCollection();
    DOScale(box, 2, 0.1F);
    DOMoveX(box, 2, 0.5F);
    Tween::EndTweenCaseCollection();
    collection.OnComplete(Note(letter));
    return collection;
  };
  gather('a');
  gather('b').Complete();
  const auto killed = gather('x');
  sandbox.RunSeconds(0.3);
  // Completing the second collection finishes both its cases together and is expected to note its
  // letter twice. The first one has only its 0.1 second case behind it and stays silent until the
  // one of 0.5 seconds ends.
  EXPECT_EQ(notes, "bb");
  EXPECT_TRUE(KillActive(killed));
  sandbox.RunSeconds(0.3);
  EXPECT_EQ(notes, "bba");
  EXPECT_FALSE(killed.IsComplete());
}

TEST_F(PipkinTween, WaitsEndWithWhatTheyWaitFor) {
  const auto load = engine::Scenes::Load("Empty", engine::LoadMode::Additive);
  // Holds the load back before its end, so its letter can come only after activation is allowed
  // below.
  load->allowActivation = false;
  SystemTweenCases::OnCompleted(load, Note('l'));
  // The condition is asked in each update and holds once any other letter has been noted, so this
  // one follows straight after the particles' letter.
  Tween::DoWaitForCondition({box, [this](TweenCase& wait) { notes.empty() || wait.Complete(); }})
      ->OnComplete(Note('c'));
  WaitForEnd(sandbox.Spawn<engine::ParticleSystem>(R"({"name": "A", "ParticleSystem": {"duration": 0.5}})"))
      ->OnComplete(Note('p'));
  WaitForEnd(sandbox.Spawn<engine::Animator>(
                 R"({"name": "B", "Animator": {"machine": {"layers": {"L": {"states": {"a": {}}}}}}})"))
      ->OnComplete(Note('a'));
  sandbox.RunSeconds(1.2);
  load->allowActivation = true;
  sandbox.RunFrames(3);
  EXPECT_EQ(notes, "pcal");
}

TEST_F(PipkinTween, ShapesPassThroughTheirMiddlesToTheirEnds) {
  using enum Ease::Type;
  struct Case {
    std::function<void()> start;
    Vec3 (Transform::*read)() const;
    Vec3 middle, end;
  };
  const auto scale = &Transform::LocalScale, position = &Transform::Position,
             angles = &Transform::EulerAngles;
  const Ref goal = Place({4, 0, 0});
  // Each row gives the value after 0.5 seconds and after 1.5, when shapes of one second have
  // ended. The pushed scale spends 0.25 seconds going to 5 and 0.75 going to 2, so at 0.5 a third
  // of the way back is done: 5 - 3 / 3 = 4. The follower moves 0.1 a frame and stops at 3.5, the
  // first step closer than 0.55 to the goal at 4.
  const Case cases[] = {
      {[&] {
         DOScale(box, 3, {0.5F, 0.24F});
       },
       scale, Vec3(2), Vec3(3)},
      {[&] { DOScaleY(box, 3, 1)->SetEasing(QuadIn); }, scale, {1, 1.5F, 1}, {1, 3, 1}},
      {[&] { DOPushScale(box, 5, 2, 0.25F, 0.75F); }, scale, Vec3(4), Vec3(2)},
      {[&] { DOPushScale(box, 5, 1, 0, 1); }, scale, Vec3(3), Vec3(1)},
      {[&] { DOPingPongScale(box, 2, 4, 0.8F, Linear, QuadIn); }, scale, Vec3(3.875F), Vec3(2)},
      {[&] { DOMoveXZ(box, 2, 4, 1), DOLocalMoveY(box, 6, 1); }, position, {1, 3, 2}, {2, 6, 4}},
      {[&] {
         DOBezierMove(box, {4, 0, 0}, Vec3(0, 4, 0), Vec3(4, 4, 0), 1);
       },
       position,
       {2, 3, 0},
       {4, 0, 0}},
      {[&] { DOBezierFollow(box, goal, 2, 0, 4, 1); }, position, {4, 1, 0}, {4, 0, 0}},
      {[&] { DoFollow(box, goal, 6, 0.55F); }, position, {3, 0, 0}, {3.5F, 0, 0}},
      {[&] { DOShake(box, 5, 0.2F); }, position, Vec3(0), Vec3(0)},
      {[&] { DORotate(box, Vec3(0, 0, 300), 1); }, angles, {0, 0, 150}, {0, 0, 300}},
      {[&] {
         // A rotation takes the shorter way, 60 degrees backwards through 330, while the row above
         // turns by angles and passes 150.
         DORotate(box, engine::FromEulerAngles({0, 0, 300}), 1);
       },
       angles,
       {0, 0, 330},
       {0, 0, 300}},
      {[&] {
         // This one has no end: at 40 degrees a second it shows 20 and then 60.
         DORotateConstant(box, {0, 0, 40});
       },
       angles,
       {0, 0, 20},
       {0, 0, 60}},
      {[&] {
         DOLookAt(box, {1, 0, 0}, 1);
       },
       angles,
       {0, 45, 0},
       {0, 90, 0}},
      {[&] {
         DOLookAt2D(box, {-1, 0, 0}, LookAtType::Up, 1);
       },
       angles,
       {0, 0, 45},
       {0, 0, 90}},
      {[&] {
         // The goal moves after the start and the box still arrives at its new place, so the
         // target is read while the case runs. This row stays last because earlier rows need the
         // goal at 4, 0, 0.
         DOMove(box, goal, 1), goal->SetPosition({0, 8, 0});
       },
       position,
       {0, 4, 0},
       {0, 8, 0}}};
  for (int row = 0; const Case& each : cases) {
    SCOPED_TRACE(row++);
    // A fresh box for each row keeps the previous shape from adding to the next.
    box = Place(Vec3(0));
    each.start();
    sandbox.RunSeconds(0.5);
    EXPECT_THAT((*box.*each.read)(), IsNear(each.middle));
    sandbox.RunSeconds(1);
    EXPECT_THAT((*box.*each.read)(), IsNear(each.end));
  }
}

TEST_F(PipkinTween, PictureShapesChangeOnlyTheirOwnValue) {
  const auto label =
      sandbox.Spawn<engine::Label>(R"({"name": "L", "rect": {"size": [10, 20]}, "Label": {"fontSize": 10}})");
  const auto sprite =
      sandbox.Spawn<engine::SpriteRenderer>(R"({"name": "S", "SpriteRenderer": {"material": {}}})");
  const auto shared = sprite->material;
  DOFade(label, 0, 1);
  DOFontSize(label, 15, 1);
  DOSizeScale(label, 3, 1);
  DOAnchoredPositionWithVerticalOffset(label, {10, 0}, engine::Curve::Constant(7), 1);
  DOPropertyBlockFloat(sprite, "_Glow", 4, 1);
  // Changed while the fade is running: it must still be 0 afterwards, as the fade may write only
  // the alpha.
  label->color.g = 0;
  sandbox.RunSeconds(0.5);
  // Halfway from 10 to 15 is 12.5, but the font size is expected as the whole number 12.
  EXPECT_THAT(Vec3(label->color.g, label->color.a, label->fontSize), IsNear(Vec3(0, 0.5F, 12)));
  EXPECT_THAT(Vec3(label->Rectangle().AnchoredPosition(), label->Rectangle().Size().y),
              IsNear(Vec3(5, 7, 40)));
  EXPECT_NEAR(sprite->material->GetFloat("_Glow"), 2, 1e-3);
  // The property goes to the sprite alone and must not appear in the material it had at the start,
  // which other sprites could use too.
  EXPECT_FALSE(shared->HasProperty("_Glow"));
}

TEST_F(PipkinTween, ScrollSnappingBringsATargetIntoView) {
  const auto view = sandbox.Spawn<engine::ScrollView>(R"({"name": "View", "rect": {"size": [100, 100]},
    "ScrollView": {"content": "#Content"}, "children": [
      {"name": "Content", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [100, 1000]}, "children": [
        {"name": "Row", "rect": {"anchor": "top", "position": [30, -500], "size": [20, 20]}}]}]})");
  const auto& row = *view->content->Find("Row")->AsRect();
  const auto scrolled = [&] { return Vec3(view->content->AnchoredPosition(), 0); };
  EXPECT_TRUE(IsTargetLowerThanViewport(*view, row));
  SnapTargetBottom(*view, row);
  // The row's lower edge is 510 below the content's top, 500 plus half its height, so a view 100
  // high has to scroll by 410. The row's offset of 30 to the side changes nothing.
  EXPECT_THAT(scrolled(), IsNear(Vec3(0, 410, 0)));
  DoSnapTargetTop(*view, row, 0.1F);
  sandbox.RunSeconds(0.2);
  EXPECT_THAT(scrolled(), IsNear(Vec3(0, 500, 0)));
  EXPECT_TRUE(IsTargetHigherThanViewport(*view, row));
  DoSnapTargetBottom(*view, row, 0.1F);
  sandbox.RunSeconds(0.2);
  // Animated, the same snap is expected 20 further than the immediate one, at 430, which still
  // leaves the row inside the view.
  EXPECT_THAT(scrolled(), IsNear(Vec3(0, 430, 0)));
}

TEST_F(PipkinTween, BehavioursLoopAsAuthored) {
  // The scale starts at 1 and the target is 2. A yoyo ends at the target after an odd number of
  // loops and at the start after an even one, increments add 1 each time, 1 + 3 = 4, and "From"
  // runs back to the authored scale.
  const std::pair<const char*, float> cases[] = {
      {R"("type": "To", "loopAmount": 3, "loopType": "Yoyo")", 2},
      {R"("type": "To", "loopAmount": 2, "loopType": "Yoyo")", 1},
      {R"("type": "To", "loopAmount": 3, "loopType": "Increment")", 4},
      {R"("type": "From", "loopAmount": 2)", 1}};
  for (const auto& [fields, end] : cases) {
    // The doubled braces come out as single ones in the object's text, and the lone pair takes the
    // fields of the row.
    const auto object = sandbox.Spawn(fmt::format(
        R"({{"name": "A", "ScaleTweenBehavior": {{"duration": 0.2, "target": [2, 2, 2], {}}}}})", fields));
    sandbox.RunSeconds(1);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(end)) << fields;
  }
}

TEST_F(PipkinTween, AnEndlessBehaviourTurnsEvenlySurvivesASlowFrameAndStopsWhenDisabled) {
  const auto spinner = sandbox.Spawn<RotateTweenBehavior>(R"({"name": "A", "RotateTweenBehavior":
    {"duration": 0.3, "type": "To", "target": [0, 0, 360], "loopAmount": 0, "loopType": "Increment"}})");
  // The first turn ends at 0.3 seconds, so the frame measured next lies in the second loop and
  // would show a pause between loops.
  sandbox.RunSeconds(0.35);
  const float before = spinner->GetTransform().EulerAngles().z;
  sandbox.RunFrames();
  // 360 degrees in 0.3 seconds are 1200 a second, which is 20 in a frame of a sixtieth.
  EXPECT_NEAR(spinner->GetTransform().EulerAngles().z - before, 20, 0.1);
  // One frame lasting a whole second spans more than three turns. Disabling the behaviour
  // afterwards must leave no case running, not even one started to catch up.
  sandbox.GetEngine().RunFrame(1);
  spinner->SetEnabled(false);
  sandbox.RunFrames();
  EXPECT_FALSE(Tween::Tweens()[Tween::TWEEN_UPDATE].HasActiveTweens());
}

}  // namespace
}  // namespace Pipkin
