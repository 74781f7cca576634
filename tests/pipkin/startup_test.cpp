/*
 * Follows the game from its first frame to the moment the loading screen goes away. Most tests
 * start from a scene with an Initializer and a screen, add tasks or modules, and check scene,
 * texts and log after timed waits. The loading tasks run one after another, then the next scene
 * loads, and the screen stays for a minimum time or until the game says it is ready. GameLoading
 * is reached through static calls, so one test checks that nothing passes from one world to the
 * next.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "pipkin/pipkin_sandbox.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/startup/core_modules.h"
#include "pipkin/startup/game_loading.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = LoadingTask::CompleteStatus;

/// A start-up scene with a loading screen, followed by "Empty".
test::SandboxOptions LoadingGame(const std::string& extraModules = "") {
  // The null entry shows that a gap in the module list is tolerated. Extra modules are pasted in
  // after the last entry, so the argument has to begin with a comma.
  return {.files = {{"config/BuildScenes.json", R"({"$type": "SceneList", "scenes": ["Init", "Empty"]})"},
                    {"scenes/Init.json", R"({"objects": [
    {"Initializer": {"initSettings": {"modules": [null, {"$type": "TweenInitModule"})" +
                                             extraModules + R"(]}}},
    {"name": "Screen", "template": "parts/canvas", "Image": {}, "children": [{"name": "Text", "Label": {}}],
     "LoadingGraphics": {"loadingText": "#Text", "backgroundImage": "#", "canvasScaler": "#"}}]})"}},
          .scene = "Init"};
}

// Runs the given function when its turn comes. Unless that function completes it or throws, the
// task stays active and holds up the loading.
struct Task : LoadingTask {
  explicit Task(std::function<void(Task&)> work) : work(std::move(work)) {}
  void OnTaskActivated() override { work(*this); }
  std::function<void(Task&)> work;
};

TEST(PipkinStartup, TheGameStartsItsServicesOnceAndLoadsNoScene) {
  test::Sandbox game({.scene = "MainGame"});
  EXPECT_TRUE(SaveController::IsSaveLoaded());
  Ease::GetCustomEasingFunction("Dock Easing");
  // The scene already started these services; a second copy must not leave a second Tween behind.
  game.Spawn(R"({"template": "managers/pipkin"})");
  game.Wait(3);
  EXPECT_EQ(engine::FindComponents<Tween>().size(), 1);
  EXPECT_EQ(game.Look().scene, "MainGame");
}

TEST(PipkinStartup, AnInstantLoadKeepsItsScreenForTwoSeconds) {
  test::Sandbox game(LoadingGame());
  // The next scene is already in place, but the screen outlives the change and still says it is
  // loading.
  game.Wait(1.9);
  EXPECT_EQ(game.Look().scene, "Empty");
  EXPECT_THAT(game.Look().texts, ElementsAre("Loading.."));
  game.Wait(0.3);
  EXPECT_THAT(game.Look().texts, ElementsAre("Done"));
  // By 2.8 s the screen has had its time to fade and is removed.
  game.Wait(0.6);
  EXPECT_FALSE(engine::FindObject("Screen"));
}

TEST(PipkinStartup, TasksRunInTurnAndMayFailOrAddOthers) {
  // Does nothing, so it waits until the test completes it from outside.
  const auto slow = std::make_shared<Task>([](Task&) {});
  // Adds a task during its own turn and then throws. The exception is logged, marks this task as
  // failed and lets the queue go on to the new one.
  const auto broken = std::make_shared<Task>([&](Task&) {
    GameLoading::AddTask(slow);
    throw std::runtime_error("no consent form");
  });
  test::Sandbox game(LoadingGame());
  GameLoading::AddTask(broken);  // Before the first frame, which starts the tasks.
  game.Wait(5);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("no consent form")));
  EXPECT_EQ(broken->Status(), Status::Failed);
  // The slow task is still active after 5 s, so the next scene has not been loaded.
  EXPECT_EQ(game.Look().scene, "Init");
  slow->CompleteTask(Status::Completed);
  // The first result stands; completing a finished task again changes nothing.
  slow->CompleteTask(Status::Failed);
  game.Wait(1);
  EXPECT_EQ(slow->Status(), Status::Completed);
  EXPECT_EQ(game.Look().scene, "Empty");
}

// A task that the last world never finished, and its hand-over that it waited for, are not this world's.
TEST(PipkinStartup, ANewWorldLoadsWithoutWhatTheLastOneLeftWaiting) {
  {
    test::Sandbox last(LoadingGame(R"(, {"$type": "InitializerInitModule", "manualControlMode": true})"));
    // This task never completes, so the world ends with its queue still occupied and its screen
    // waiting for a hand-over.
    GameLoading::AddTask(std::make_shared<Task>([](Task&) {}));
    last.Wait(0.5);
    last.log.TakeErrors();
  }
  test::Sandbox game(LoadingGame());
  // Three seconds cover the two the screen is kept and its removal, provided nothing old is in the
  // way.
  game.Wait(3);
  EXPECT_EQ(game.Look().scene, "Empty");
  EXPECT_FALSE(engine::FindObject("Screen"));
}

TEST(PipkinStartup, ManualControlWaitsForTheGameAndReminds) {
  test::Sandbox game(LoadingGame(R"(, {"$type": "InitializerInitModule", "manualControlMode": true})"));
  game.Wait(12.5);
  // One reminder has been logged by now, and the screen is still up because MarkAsReadyToHide has
  // not been called.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("MarkAsReadyToHide")));
  EXPECT_TRUE(engine::FindObject("Screen"));
  GameLoading::MarkAsReadyToHide();
  game.Wait(0.8);
  EXPECT_FALSE(engine::FindObject("Screen"));
}

TEST(PipkinStartup, ASimpleLoadStaysInItsScene) {
  test::Sandbox game(LoadingGame(R"(, {"$type": "ManualActivationInitModule"},
                                      {"$type": "ScreenSettings", "defaultFrameRate": "Rate90"})"));
  EXPECT_EQ(game.GetHost().targetFrameRate, 90);
  // With manual activation the loading begins only here; false leaves out the scene change but
  // still runs the screen to its end.
  Initializer::Instance()->LoadGame(false);
  game.Wait(3);
  EXPECT_EQ(game.Look().scene, "Init");
  EXPECT_FALSE(engine::FindObject("Screen"));
}

TEST(PipkinStartup, TheScreenFollowsTheDisplayOnlyWhenAsked) {
  test::Sandbox game;  // Its display runs at 60 Hz.
  struct Case {
    bool automatic;
    AllowedFrameRates fallback;
    int sleepTimeout;
    int frameRate;
    bool awake;
  };
  // In the first row the chosen rate of 90 applies and the screen never sleeps. In the second the
  // display's 60 wins over the fallback of 30, and a timeout of 30 must also undo the first row's
  // staying awake, as both rows share one game.
  for (const Case& row : {Case{false, AllowedFrameRates::Rate90, ScreenSettings::kNeverSleep, 90, true},
                          Case{true, AllowedFrameRates::Rate30, 30, 60, false}}) {
    ScreenSettings settings;
    settings.setFrameRateAutomatically = row.automatic;
    settings.defaultFrameRate = row.fallback;
    settings.sleepTimeout = row.sleepTimeout;
    settings.CreateComponent();
    EXPECT_EQ(game.GetHost().targetFrameRate, row.frameRate);
    EXPECT_EQ(game.GetHost().KeepsScreenAwake(), row.awake);
  }
}

}  // namespace
}  // namespace Pipkin
