#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/system.h"

namespace engine {

class Graveyard;
class RoutineScheduler;
class StepLists;

/// The frame loop, with the systems that it drives. There is one at a time.
class World {
 public:
  static World& Current();

  World();
  /// Destroys every object with its disable and destroy steps, then the systems from last to first.
  ~World();

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    detail::currentSystem<T> = *system;
    systems_.push_back(std::move(system));
    return GetSystem<T>();
  }

  void RunFrame(double realSeconds);

  // Each tells the components of all active objects. The first two do nothing unless the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Also destroys every object. No frame runs afterwards.
  void Quit();

  bool IsPaused() const { return paused_; }
  bool IsQuitting() const { return quitting_; }

  /// Raised once every component has heard of a pause, a loss of focus or the quit, so that what they wrote
  /// in those steps can still be saved.
  Event<> suspended;

  // The scene graph's own machinery.
  StepLists& Steps() { return *steps_; }
  RoutineScheduler& Routines() { return *routines_; }
  Graveyard& GetGraveyard() { return *graveyard_; }

 private:
  template <class Step>
  void TellComponents(Step step);
  template <class... Args>
  void TellSystems(void (System::*phase)(Args...), Args... args);
  void RunFixedSteps();
  void Suspend();
  void DestroyObjects();

  std::unique_ptr<StepLists> steps_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Graveyard> graveyard_;
  std::vector<std::unique_ptr<System>> systems_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
};

}  // namespace engine
