/*
 * Checks when components hear of their steps and how scenes load, merge and unload. StepProbe
 * writes each step to the shared `trace`, and TakeTrace returns and empties it, so a test compares
 * just what happened since it last asked. Objects come mostly from JSON, whose call lists can make
 * a probe destroy its own object or use an empty ref in the middle of a step. Other tests compare
 * refs, logged errors and rectangle positions.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/host/headless/headless_host.h"
#include "engine/scene/scenes.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

/// Notes each of its steps, then makes the calls authored for that step.
class StepProbe : public Component {
 public:
  // Gives the names by which JSON sets the fields and by which call lists reach the operations, as
  // in "StepProbe.Vanish".
  static void Describe(Type<StepProbe>& type) {
    type.Field("onCreate", &StepProbe::onCreate)
        .Field("onFrame", &StepProbe::onFrame)
        .Field("friend", &StepProbe::friend_)
        .Operation(
            "Vanish", +[](StepProbe& self) { DestroyImmediate(self.GetObject()); })
        .Operation(
            "UseFriend", +[](StepProbe& self) { self.friend_->Name(); });
  }

  CallList<> onCreate;
  CallList<> onFrame;
  Ref<StepProbe> friend_;

 private:
  void Note(std::string_view step) { trace += fmt::format("{}.{} ", Name(), step); }

  // Notes first and calls afterwards, the reverse of OnFrame. So what the calls cause is traced
  // after "create" but before "frame".
  void OnCreate() override {
    Note("create");
    onCreate.Invoke();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override {
    onFrame.Invoke();
    Note("frame");
  }
  void OnLateFrame() override { Note("late"); }
  void OnEndOfFrame() override { Note("end"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool) override { Note("pause"); }
  void OnAppQuit() override { Note("quit"); }
};

class LifeCycle : public testing::Test {
 protected:
  // The trace starts empty even after a test that left objects behind to be destroyed.
  LifeCycle() {
    Register<StepProbe>();
    TakeTrace();
  }

  test::Sandbox game{{.files = {
                          {"config/BuildScenes.json", R"({"$type": "SceneList", "scenes": ["One", "Two"]})"},
                          {"scenes/One.json", R"({"objects": [{"name": "one", "StepProbe": {}}]})"},
                          {"scenes/Two.json", R"({"objects": [{"name": "two", "StepProbe": {}}]})"},
                      }}};
};

TEST_F(LifeCycle, StepsRunInFileOrder) {
  const auto a = game.Spawn(R"({"name": "a", "StepProbe": {}, "children": [{"name": "b", "StepProbe": {}},
      {"name": "off", "StepProbe": {"enabled": false}}, {"name": "hidden", "active": false, "StepProbe": {}}]})");
  // A disabled component is created but not enabled, and one on an inactive object is not even
  // created.
  EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable off.create ");
  game.RunFrames();
  EXPECT_EQ(TakeTrace(), "a.start b.start a.frame b.frame a.late b.late a.end b.end ");

  Destroy(a);
  EXPECT_TRUE(a);
  game.RunFrames();
  // Destroy takes effect late in the frame: a and b still get their steps up to "late", but no
  // "end". Both are disabled before any destroy step runs, and off, which was never enabled, hears
  // just "destroy".
  EXPECT_EQ(
      TakeTrace(),
      "a.fixed b.fixed a.frame b.frame a.late b.late a.disable b.disable a.destroy b.destroy off.destroy ");
  EXPECT_FALSE(a);
}

TEST(FirstScene, ItsHooksComeBeforeItAndBetweenItsEnableAndStartSteps) {
  Register<StepProbe>();
  // The folders are declared before the host and the engine, so they are destroyed after them.
  const test::TemporaryFolder content;
  const test::TemporaryFolder data;
  content.WriteAll({{"config/BuildScenes.json", R"({"$type": "SceneList", "scenes": ["One"]})"},
                    {"scenes/One.json", R"({"objects": [{"name": "one", "StepProbe": {}}]})"}});
  HeadlessOptions options;
  options.dataFolder = data.Path();
  HeadlessHost host(options);
  Engine game(host, {content.Path()});
  game.beforeFirstScene.Add(+[] { trace += "before "; });
  game.afterFirstScene.Add(+[] { trace += "after "; });
  TakeTrace();
  game.Start();
  game.RunFrame(1.0 / 60);
  EXPECT_EQ(TakeTrace(), "before one.create one.enable after one.start one.frame one.late one.end ");
}

TEST_F(LifeCycle, ACopyUnderAnInactiveParentWaitsAndStartsOnlyOnce) {
  const auto shelf = game.Spawn(R"({"active": false, "children": [{"name": "p", "StepProbe": {}}]})");
  const auto copy = Instantiate(shelf->GetTransform().Child(0), shelf->GetTransform());
  EXPECT_EQ(TakeTrace(), "");
  // Leaving the inactive parent wakes the copy at once, with no frame in between.
  copy->SetParent(nullptr);
  EXPECT_EQ(TakeTrace(), "p(Clone).create p(Clone).enable ");

  game.RunFrames();
  TakeTrace();
  // The probe has had its start, so switching it off and on brings no second one. At time scale 0
  // frames go on but fixed steps stop.
  copy->GetObject().SetActive(false);
  copy->GetObject().SetActive(true);
  Time::SetTimeScale(0);
  game.RunFrames();
  EXPECT_EQ(TakeTrace(), "p(Clone).disable p(Clone).enable p(Clone).frame p(Clone).late p(Clone).end ");
}

TEST_F(LifeCycle, AnObjectMayRemoveItselfInsideItsOwnSteps) {
  game.Spawn(
      R"({"name": "shy", "StepProbe": {"onCreate": {"call": "SceneObject.SetActive", "with": false}}})");
  EXPECT_FALSE(game.Spawn(R"({"name": "a", "StepProbe": {"onCreate": "StepProbe.Vanish"}})"));
  // Deactivating the object during "create" keeps "enable" from coming, and an object destroyed
  // there skips "enable" and "disable" alike.
  EXPECT_EQ(TakeTrace(), "shy.create a.create a.destroy ");

  // The first call destroys the object in the middle of OnFrame, which still runs on to its note
  // and needs the probe's name. The second call must not cause another "destroy".
  game.Spawn(R"({"name": "b", "StepProbe": {"onFrame": ["StepProbe.Vanish", "StepProbe.Vanish"]}})");
  game.RunFrames(2);
  EXPECT_EQ(TakeTrace(), "b.create b.enable b.start b.disable b.destroy b.frame ");
}

TEST_F(LifeCycle, AnEmptyRefIsLoggedWithThePathAndTheFrameGoesOn) {
  game.Spawn(
      R"({"name": "a", "children": [{"name": "b", "StepProbe": {"onFrame": "StepProbe.UseFriend"}}]})");
  game.RunFrames();
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Exception in a/b (StepProbe)")));
  // The error does not end the step: "frame" is noted after the call list returns.
  EXPECT_THAT(TakeTrace(), HasSubstr("b.frame b.late"));
}

TEST_F(LifeCycle, DelayedDestructionFollowsGameTime) {
  const auto object = SceneObject::Create("doomed");
  Time::SetTimeScale(0.5);
  // Half a second of game time at half speed takes a full second, or 60 frames: the object lives
  // after 59 and is gone after one more.
  Destroy(object, 0.5);
  game.RunFrames(59);
  EXPECT_TRUE(object);
  game.RunFrames();
  EXPECT_FALSE(object);
  EXPECT_NE(SceneObject::Create("heir"), object);
}

TEST_F(LifeCycle, SavingComesAfterEveryComponentHasHeard) {
  game.Spawn(R"({"name": "a", "StepProbe": {}})");
  World::Current().suspended.Add(+[] { trace += "save "; });
  TakeTrace();
  World::Current().SetPaused(true);
  World::Current().Quit();
  EXPECT_EQ(TakeTrace(), "a.pause save a.quit save a.disable a.destroy save ");
}

TEST_F(LifeCycle, AHeldLoadWaitsThenMerges) {
  const auto stays = SceneObject::Create("stays");
  Scenes::Loaded().Add(+[](Scene& scene, LoadMode) { trace += scene.Name() + ".loaded "; });
  const auto load = Scenes::Load(1, LoadMode::Additive);
  // Held back, the load stops at 0.9 and its probe cannot be found, not even as an inactive one.
  // Once allowed, it finishes within one frame, which also starts the probe.
  load->allowActivation = false;
  game.RunFrames(5);
  EXPECT_EQ(load->Progress(), 0.9F);
  EXPECT_FALSE(FindComponent<StepProbe>(Inactive::Include));

  load->allowActivation = true;
  game.RunFrames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_THAT(TakeTrace(), testing::StartsWith("two.create two.enable Two.loaded two.start"));

  Scenes::Unloaded().Add(+[] { trace += "gone "; });
  // Merging moves the objects without disturbing them: the emptied scene is reported gone, but no
  // probe step is traced.
  Scenes::Merge(Scenes::At(0), Scenes::At(1));
  EXPECT_EQ(TakeTrace(), "gone ");
  EXPECT_EQ(Scenes::Count(), 1);
  EXPECT_EQ(Scenes::Active()->BuildIndex(), 1);
  EXPECT_EQ(stays->GetScene(), Scenes::Active());
}

TEST_F(LifeCycle, AnUnloadEndsInTheNextFrameAndTheSceneLeftBecomesActive) {
  game.Spawn(R"({"name": "old", "StepProbe": {}})");
  const auto load = Scenes::Load("Two", LoadMode::Additive);
  game.RunFrames(2);
  ASSERT_TRUE(load->IsDone());
  TakeTrace();
  Scenes::Unloaded().Add(+[] { trace += "gone "; });

  const auto unload = Scenes::Unload(Scenes::Active());
  // The request alone destroys nothing; the objects go in the next frame, ahead of the steps of
  // Two.
  EXPECT_FALSE(unload->IsDone());
  EXPECT_EQ(TakeTrace(), "");
  game.RunFrames();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_THAT(TakeTrace(), testing::StartsWith("old.disable old.destroy gone two."));
  EXPECT_EQ(Scenes::Count(), 1);
  EXPECT_EQ(Scenes::Active()->Name(), "Two");
}

TEST_F(LifeCycle, ASingleLoadLeavesOnlyTheSurvivors) {
  const auto survivor = SceneObject::Create("survivor");
  KeepAcrossScenes(survivor);
  Scenes::Load(0);
  game.RunFrames(2);
  const auto first = FindObject("one");
  int gone = 0;
  // Added after the first load, so it counts just the scene that the second load replaces.
  Scenes::Unloaded().Add(survivor, [&gone] { ++gone; });
  Scenes::Load(0);
  game.RunFrames(2);
  EXPECT_EQ(gone, 1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(FindObject("one"));
  EXPECT_EQ(FindObject("survivor"), survivor);

  // Neither call starts anything: each returns an empty result and logs an error.
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  EXPECT_FALSE(Scenes::Unload(Scenes::Active()));
  EXPECT_EQ(game.log.TakeErrors().size(), 2);
}

TEST_F(LifeCycle, RectanglesFollowTheirParentAndReparentingKeepsThePose) {
  const auto panel = game.Spawn(R"({"rect": {"size": [400, 200]}, "scale": 2, "children": [
      {"name": "Inset", "rect": {"margins": [10, 20, 30, 40]}},
      {"name": "Pin", "rect": {"anchor": "top-right", "position": [-10, -10], "size": [20, 20]}}]})");
  const auto inset = panel->GetTransform().Find("Inset").As<RectTransform>();
  const auto pin = panel->GetTransform().Find("Pin");
  // Half the panel is 200 by 100, so 10 in from the corner is (190, 90), which the scale doubles.
  EXPECT_EQ(pin->Position(), Vec3(380, 180, 0));
  panel->GetTransform().AsRect()->SetSize({600, 300});
  // The margins take 10 + 30 from the width of 600 and 20 + 40 from the height of 300.
  EXPECT_EQ(inset->Size(), Vec2(560, 240));
  EXPECT_EQ(pin->Position(), Vec3(580, 280, 0));

  pin->SetParent(inset);
  EXPECT_EQ(pin->Position(), Vec3(580, 280, 0));
  inset->SetParent(nullptr);
  EXPECT_EQ(pin->Position(), Vec3(580, 280, 0));
  // Without its parent, the inset takes on the panel's scale of 2 to keep its pose.
  EXPECT_EQ(inset->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace engine
