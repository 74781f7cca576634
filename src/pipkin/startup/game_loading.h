#pragma once

#include <memory>
#include <string>
#include <vector>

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

  /// The progress from 0 to 1, and a message.
  static inline engine::Event<float, const std::string&> OnLoading;
  static inline engine::Event<> OnLoadingFinished;

  static void LoadGameScene(SimpleCallback onSceneLoaded = {});
  /// The tasks alone.
  static void SimpleLoad(SimpleCallback onSceneLoaded = {});

  /// A task may add others.
  static void AddTask(std::shared_ptr<LoadingTask> task) { loadingTasks_.push_back(std::move(task)); }
  static void SetLoadingMessage(std::string message);

  /// The sequence will not finish until `MarkAsReadyToHide`.
  static void EnableManualControlMode() { manualControlMode_ = true; }
  static void MarkAsReadyToHide() { isReadyToHide_ = true; }

 private:
  static engine::Routine RunWithScene(SimpleCallback onSceneLoaded);
  static engine::Routine RunWithoutScene(SimpleCallback onSceneLoaded);
  static engine::Routine RunTasks();
  static engine::Routine LoadNextScene(double earliestFinish);
  static engine::Routine AwaitHandOver();

  static inline std::shared_ptr<engine::SceneLoad> loadingOperation_;
  static inline bool isReadyToHide_ = false;
  static inline bool manualControlMode_ = false;
  static inline std::string loadingMessage_;
  static inline std::vector<std::shared_ptr<LoadingTask>> loadingTasks_;
};

}  // namespace Pipkin
