/*
 * Owns the systems and the machinery for steps, routines and destruction, and drives them through
 * each frame in a fixed order. Pause, loss of focus and quitting are told to the components first,
 * and then `Suspend` lets listeners and systems save. Once `quitting_` is set, frames and changes
 * of state are ignored.
 */
#include "engine/scene/world.h"

#include "engine/scene/find.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/per_world.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/step_lists.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

World* currentWorld = nullptr;
// Not reset when a world ends, so each world sees a different number.
std::uint64_t worldsMade = 0;

}  // namespace

std::uint64_t detail::WorldsMade() { return worldsMade; }

World& World::Current() {
  if (!currentWorld) throw std::logic_error("the engine is not running");
  return *currentWorld;
}

World::World()
    : steps_(std::make_unique<StepLists>()),
      routines_(std::make_unique<RoutineScheduler>()),
      graveyard_(std::make_unique<Graveyard>()) {
  // A constructor that throws does not run `~World`, so the world that is already running stays
  // current.
  if (currentWorld) throw std::logic_error("the engine is already running");
  currentWorld = this;
  ++worldsMade;
  Time::Reset();
  // Added first and therefore destroyed last, so it is still there while the other systems are
  // destroyed.
  AddSystem<SceneLoader>();
}

World::~World() {
  DestroyObjects();
  while (!systems_.empty()) {
    // Taken out of the list before it is destroyed at the end of this pass, so the list holds no
    // system that is half gone.
    const auto last = std::move(systems_.back());
    systems_.pop_back();
  }
  graveyard_->FreeMemory();
  // Cleared last, so that `Current` still works in the destroy steps and in the destructors of
  // systems.
  currentWorld = nullptr;
}

template <class Step>
void World::TellComponents(Step step) {
  for (const auto component : FindComponents<Component>()) {
    // An earlier component's handler may have destroyed this one, hence the check for an empty
    // reference.
    if (component && component->created_) Guarded(component.Id(), [&] { step(*component); });
  }
}

template <class... Args>
void World::TellSystems(void (System::*phase)(Args...), Args... args) {
  // Going by index allows a system to add another one during the phase; the new one then still
  // gets its turn.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    System& system = *systems_[i];
    Guarded(system.Id(), [&] { (system.*phase)(args...); });
  }
}

void World::RunFrame(double realSeconds) {
  if (quitting_) return;
  Time::Advance(realSeconds);
  TellSystems(&System::BeginFrame);
  RunFixedSteps();

  steps_->RunStarts();
  steps_->Run(Component::kFrame);
  routines_->Resume(RoutinePhase::Frame);
  TellSystems(&System::Animate);

  // Components enabled since the frame step are started here, and get their late step in this same
  // frame.
  steps_->RunStarts();
  steps_->Run(Component::kLate);
  // Once before the picture too, so that it never shows an object that was destroyed in this frame.
  graveyard_->DestroyDue();
  TellSystems(&System::Settle);
  TellSystems(&System::Draw);

  steps_->Run(Component::kEndOfFrame);
  routines_->Resume(RoutinePhase::EndOfFrame);
  graveyard_->DestroyDue();
  graveyard_->FreeMemory();
}

void World::RunFixedSteps() {
  // Starts run once, before the first fixed step. A component enabled during a fixed step waits
  // for the starts that precede the frame step.
  for (steps_->RunStarts(); Time::NextFixedStep();) {
    steps_->Run(Component::kFixed);
    routines_->Resume(RoutinePhase::FixedStep);
  }
}

void World::SetPaused(bool paused) {
  if (quitting_ || std::exchange(paused_, paused) == paused) return;
  TellComponents([paused](Component& component) { component.OnAppPause(paused); });
  TellSystems(&System::OnPause, paused);
  if (paused) Suspend();
}

void World::SetFocused(bool focused) {
  if (quitting_ || std::exchange(focused_, focused) == focused) return;
  TellComponents([focused](Component& component) { component.OnAppFocus(focused); });
  if (!focused) Suspend();
}

void World::Quit() {
  // Set before anyone is told, so that a handler that quits or pauses in turn does nothing.
  if (std::exchange(quitting_, true)) return;
  TellComponents([](Component& component) { component.OnAppQuit(); });
  Suspend();
  DestroyObjects();
  // The disable and destroy steps may have written more.
  Suspend();
}

void World::Suspend() {
  suspended.Invoke();
  TellSystems(&System::OnSuspend);
}

void World::DestroyObjects() {
  quitting_ = true;
  GetSystem<SceneLoader>().DestroyAllObjects();
  graveyard_->FreeMemory();
}

}  // namespace engine
