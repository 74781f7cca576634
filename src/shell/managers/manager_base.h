#pragma once

#include "engine/scene/component.h"

namespace VantorFramework::GameManagement::Core {

enum class InitializationState { NotInitialized, Initializing, Initialized };

/// A component that is set up once, and says when it is ready.
class ManagerBase : public engine::Component {
 public:
  /// Its listeners already see the state `Initialized`.
  engine::Event<> OnFinishInitialization;

  InitializationState GetInitializationState() const { return initializationState_; }
  bool IsInitialized() const { return initializationState_ == InitializationState::Initialized; }

  /// Does nothing unless the state is `NotInitialized`.
  virtual void StartInitialization();
  virtual void Initialize();

 protected:
  using Managers = std::vector<engine::Ref<ManagerBase>>;

  ManagerBase() = default;

  void SetInitializationState(InitializationState state) { initializationState_ = state; }

  /// Moves from `NotInitialized` to `Initializing`; false in any other state.
  bool BeginInitializing();
  /// Initialises each in turn and waits for it, and then initialises this one.
  engine::Routine WaitForDependentManagersToInitialize(Managers managers);
  engine::Routine WaitForDependentManagerToInitialize(engine::Ref<ManagerBase> manager);

 private:
  InitializationState initializationState_ = InitializationState::NotInitialized;
};

}  // namespace VantorFramework::GameManagement::Core
