/*
 * Takes a manager from `NotInitialized` through `Initializing` to `Initialized`, and can make it
 * wait for others on the way. `BeginInitializing` guards the start, and `Initialize` ends it and
 * tells the listeners.
 */
#include "shell/managers/manager_base.h"

#include "engine/core/log.h"

namespace VantorFramework::GameManagement::Core {

void ManagerBase::StartInitialization() {
  if (BeginInitializing()) Initialize();
}

void ManagerBase::Initialize() {
  SetInitializationState(InitializationState::Initialized);
  OnFinishInitialization.Invoke();
}

bool ManagerBase::BeginInitializing() {
  // A second start during the wait gets false here, so no second routine runs.
  if (initializationState_ != InitializationState::NotInitialized) return false;
  SetInitializationState(InitializationState::Initializing);
  return true;
}

engine::Routine ManagerBase::WaitForDependentManagersToInitialize(Managers managers) {
  for (const auto& manager : managers) {
    auto wait = WaitForDependentManagerToInitialize(manager);
    co_await wait;
  }
  Initialize();
}

engine::Routine ManagerBase::WaitForDependentManagerToInitialize(engine::Ref<ManagerBase> manager) {
  // A null entry is logged and skipped, so the rest of the list still gets its turn.
  if (!manager) {
    engine::LogError("Dependent manager is null. Check your DependentManagers list.");
    co_return;
  }
  // A manager that is ready after this call costs no frame. One that is destroyed meanwhile ends
  // the wait too.
  manager->Initialize();
  while (manager && !manager->IsInitialized()) co_await engine::NextFrame{};
}

}  // namespace VantorFramework::GameManagement::Core
