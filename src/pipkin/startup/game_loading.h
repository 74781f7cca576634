#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/per_world.h"
#include "engine/scene/routine.h"
#include "pipkin/core/simple_callback.h"
#include "pipkin/startup/loading_task.h"

namespace engine {
class SceneLoad;
}

namespace Pipkin {

/// The loading sequence: the tasks one by one, then the next scene, then the hand-over to the game.
class GameLoading {
 public:
  /// Real seconds, so that the loading screen does not flash by.
  static constexpr double MINIMUM_LOADING_TIME = 2;

  // Listeners go with their owners, and so with their world.
  /// The progress from 0 to 1, and a message.
  static inline engine::Event<float, const std::string&> OnLoading;
  static inline engine::Event<> OnLoadingFinished;

  static void LoadGameScene(SimpleCallback onSceneLoaded = {});
  /// The tasks alone.
  static void SimpleLoad(SimpleCallback onSceneLoaded = {});

  /// A task may add others.
  static void AddTask(std::shared_ptr<LoadingTask> task) { world_->loadingTasks.push_back(std::move(task)); }
  static void SetLoadingMessage(std::string message);

  /// The sequence will not finish until `MarkAsReadyToHide`.
  static void EnableManualControlMode() { world_->manualControlMode = true; }
  static void MarkAsReadyToHide() { world_->isReadyToHide = true; }

 private:
  static engine::Routine RunWithScene(SimpleCallback onSceneLoaded);
  static engine::Routine RunWithoutScene(SimpleCallback onSceneLoaded);
  static engine::Routine RunTasks();
  static engine::Routine LoadNextScene(double earliestFinish);
  static engine::Routine AwaitHandOver();

  /// What it keeps of the world that runs.
  struct World {
    std::shared_ptr<engine::SceneLoad> loadingOperation;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    std::string loadingMessage;
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<GameLoading::World> GameLoading::world_;

}  // namespace Pipkin
