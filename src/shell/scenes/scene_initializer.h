#pragma once

#include "engine/scene/scenes.h"
#include "shell/managers/game_manager_base.h"

namespace VantorFramework::SceneManagement {

/// A manager that acts whenever one scene has loaded. It is set up when it starts, without waiting for other
/// managers, and a second copy is left alone.
template <class T>
class SceneInitializer : public GameManagement::GameManagerBase<T> {
 public:
  static void Describe(engine::Type<SceneInitializer>& type) {
    type.Field("sceneName", &SceneInitializer::sceneName);
  }

  std::string sceneName;

 protected:
  /// Also called at the start, when that scene is the active one.
  virtual void OnLoadedHandledScene() = 0;

  void OnStart() override {
    this->Instance()->Initialize();
    engine::Scenes::Loaded().Add(this, [this](engine::Scene& scene, engine::LoadMode) { Notice(scene); });
    Notice(*engine::Scenes::Active());
  }

 private:
  void Notice(const engine::Scene& scene) {
    if (scene.Name() == sceneName) OnLoadedHandledScene();
  }
};

}  // namespace VantorFramework::SceneManagement
