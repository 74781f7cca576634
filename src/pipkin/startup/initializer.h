#pragma once

#include "engine/scene/transform.h"
#include "pipkin/startup/init_module.h"

namespace Pipkin {

/// Starts the modules when it is created, and the loading sequence in its first frame. Put it before whatever
/// uses their services. It survives scene loads; a second one does nothing.
class Initializer final : public engine::Component {
 public:
  static void Describe(engine::Type<Initializer>& type);

  static engine::Ref<Initializer> Instance() { return initializer_; }
  /// The parent of the services.
  static engine::Ref<engine::Transform> Transform() { return initializer_->GetTransform(); }
  static engine::Ref<ProjectInitSettings> InitSettings() { return initializer_->initSettings_; }

  /// With `loadingScene` the tasks are followed by the next scene.
  void LoadGame(bool loadingScene);
  /// For a module to call: the sequence then waits for `LoadGame`.
  void EnableManualActivation() { manualActivation_ = true; }

 private:
  void OnCreate() override;
  void OnStart() override;

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<Initializer> initializer_;

  engine::Ref<ProjectInitSettings> initSettings_;
  engine::Ref<engine::SceneObject> eventSystem_;
  bool manualActivation_ = false;
};

}  // namespace Pipkin
