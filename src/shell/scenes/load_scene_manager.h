#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "shell/scenes/load_scene_config.h"

namespace VantorFramework::SceneManagement {

/// Changes scene behind a cover, directly or by way of the loading screen. The game's start does not use it.
class LoadSceneManager {
 public:
  static constexpr std::string_view LOADING_SCREEN_SCENE_NAME = "LoadingScreen";

  /// Refused, with an error, while `IsLoading`. A scene that does not exist ends the load, uncovered.
  static void LoadScene(const LoadSceneConfig& config);

  static bool IsLoading() { return *isLoading_; }
  static const LoadSceneConfig& LoadConfig() { return *loadSceneConfig_; }
  /// Hosts the routines of the running load, and so outlives the scenes.
  static engine::Ref<engine::SceneObject> LoadingGameobjectHandler() { return loadingGameobjectHandler_; }

  static engine::Routine ApplyFadeInOverlay(LoadSceneConfig config);
  static engine::Routine ApplyFadeOutOverlay(LoadSceneConfig config);
  static engine::Routine ApplyTransitionIn();
  static engine::Routine ApplyTransitionOut();

 private:
  friend class LoadingScreenManager;

  /// The rest that a covered or finished load takes, in game seconds.
  static constexpr double kPause = 0.7;

  struct Effects {
    bool transition;
    bool fade;
  };

  static void Run(engine::Routine routine);
  static engine::Routine LoadDirectly(LoadSceneConfig config);
  static engine::Routine LoadWithLoadingScreen(LoadSceneConfig config);
  static engine::Routine Begin(LoadSceneConfig config);
  static engine::Routine Cover(LoadSceneConfig config, Effects effects);
  static engine::Routine Uncover(LoadSceneConfig config, Effects effects);
  /// Pauses, uncovers the new scene as `config` says, and destroys the host.
  static engine::Routine Reveal(LoadSceneConfig config);
  /// Makes the loaded scene `name` the active one, and a frame later starts unloading `previous`.
  static engine::Routine Replace(engine::Ref<engine::Scene> previous, std::string name);

  /// The load of the world that runs: one that ended with its world holds up no other.
  static inline engine::PerWorld<LoadSceneConfig> loadSceneConfig_;
  static inline engine::PerWorld<bool> isLoading_;
  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<engine::SceneObject> loadingGameobjectHandler_;
};

}  // namespace VantorFramework::SceneManagement
