/*
 * Runs the loading sequence as coroutines started through `Tween`. `RunWithScene` awaits the
 * tasks, the scene and, in manual mode, the hand-over, while `RunWithoutScene` awaits the tasks
 * alone. Both call the callback before they raise `OnLoadingFinished`. The steps share the state
 * of the running world, and listeners follow them through `OnLoading`.
 */
#include "pipkin/startup/game_loading.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Time;

constexpr float kHandOverReminderDelay = 10;

}  // namespace

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
  SetLoadingMessage("Loading..");
  Tween::InvokeCoroutine(RunWithScene(std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
  Tween::InvokeCoroutine(RunWithoutScene(std::move(onSceneLoaded)));
}

void GameLoading::SetLoadingMessage(std::string message) {
  world_->loadingMessage = std::move(message);
  OnLoading.Invoke(world_->loadingOperation ? world_->loadingOperation->Progress() : 0,
                   world_->loadingMessage);
}

Routine GameLoading::RunWithScene(SimpleCallback onSceneLoaded) {
  // Forgets an earlier hand-over, so a `MarkAsReadyToHide` made before this point does not count.
  world_->isReadyToHide = false;
  // The deadline is fixed before the tasks are awaited, so their time counts towards the minimum:
  // tasks that take 1.5 seconds leave at least 0.5.
  auto scene = LoadNextScene(Time::UnscaledNow() + MINIMUM_LOADING_TIME);
  auto tasks = RunTasks();
  auto handOver = AwaitHandOver();
  co_await tasks;
  co_await scene;
  if (world_->manualControlMode) co_await handOver;
  OnLoading.Invoke(1, "Done");
  // Gives the screen a frame with the last message before the callback runs.
  co_await NextFrame{};
  onSceneLoaded();
  OnLoadingFinished.Invoke();
}

Routine GameLoading::RunWithoutScene(SimpleCallback onSceneLoaded) {
  auto tasks = RunTasks();
  co_await tasks;
  onSceneLoaded();
  OnLoadingFinished.Invoke();
}

Routine GameLoading::RunTasks() {
  // Goes by index and reads the size anew each time, because a task may add others and so move the
  // vector's storage. Finished tasks stay in the list, and a later sequence passes over them.
  for (std::size_t index = 0; index < world_->loadingTasks.size();) {
    const auto task = world_->loadingTasks[index];
    if (!task->IsActive()) task->Activate();
    if (task->IsFinished()) ++index;
    // Each pass costs a frame, even for a task that finishes at once: three such tasks take three
    // frames.
    co_await NextFrame{};
  }
}

Routine GameLoading::LoadNextScene(double earliestFinish) {
  // The next scene is the one that follows in build order: from index 0 it loads 1.
  const auto load = world_->loadingOperation =
      engine::Scenes::Load(engine::Scenes::Active()->BuildIndex() + 1);
  if (!load) co_return;
  load->allowActivation = false;
  // Both conditions must hold, so a fast load still waits for the deadline and a slow one runs
  // past it.
  while (!load->IsDone() || !Time::Reached(Time::UnscaledNow(), earliestFinish)) {
    co_await NextFrame{};
    OnLoading.Invoke(1, world_->loadingMessage);
    if (load->Progress() >= engine::SceneLoad::kReady) load->allowActivation = true;
  }
}

Routine GameLoading::AwaitHandOver() {
  Tween::DelayedCall(kHandOverReminderDelay, [] {
    if (world_->isReadyToHide) return;
    engine::LogError(
        "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
  });
  while (!world_->isReadyToHide) co_await NextFrame{};
}

}  // namespace Pipkin
