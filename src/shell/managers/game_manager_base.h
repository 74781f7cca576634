#pragma once

#include "engine/scene/lifetime.h"
#include "engine/scene/per_world.h"
#include "shell/managers/instance_lookup.h"
#include "shell/managers/manager_base.h"

namespace VantorFramework::GameManagement {

/// Gives the manager `T`, which derives from it, one instance that survives scene loads. `T` calls
/// `StartInitialization`, usually in its start step; `SetupManager` then runs once, after its dependencies'.
template <class T>
class GameManagerBase : public Core::ManagerBase {
 public:
  /// None, with a warning, once the game has begun to quit.
  static engine::Ref<T> Instance() {
    // Its instance is a handle that reads as none once its world has gone.
    static InstanceLookup lookup(engine::TypeOf<T>(), InstanceLookup::Adopt::FoundOrCreated);
    return engine::Ref<T>::FromId(lookup.Get(*applicationIsQuitting_));
  }

  void StartInitialization() override {
    if (!BeginInitializing()) return;
    Managers dependents = DependentManagers();
    if (dependents.empty()) return Initialize();
    StartRoutine(WaitForDependentManagersToInitialize(std::move(dependents)));
  }

  void Initialize() override {
    if (IsInitialized()) return;
    SetupManager();
    ManagerBase::Initialize();
  }

 protected:
  /// The managers that must be ready before this one is set up.
  virtual Managers DependentManagers() { return {}; }
  virtual void SetupManager() = 0;

  /// A second copy destroys its own object.
  void OnStart() override {
    const engine::Ref<T> instance = Instance();
    if (instance && instance.Id() != Id()) engine::Destroy(GetObject());
  }

  void OnAppQuit() override { *applicationIsQuitting_ = true; }

 private:
  /// Set as the world that runs begins to quit; the next world starts without it.
  static inline engine::PerWorld<bool> applicationIsQuitting_;
};

}  // namespace VantorFramework::GameManagement
