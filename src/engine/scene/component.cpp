/*
 * Moves a component between its created, enabled and disabled states, and hosts its routines. Each
 * change of state goes through CatchUp, which compares the flags with the object's activity and
 * runs the steps that are due.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/step_lists.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallLater(double seconds, Callback<> callback) {
  co_await Seconds{seconds};
  callback();
}

}  // namespace

Ref<RectTransform> Component::GetRectTransform() const { return GetTransform().AsRect(); }

std::string Component::LogName() const {
  return fmt::format("{} ({})", object_->LogName(), RequireType(typeid(*this)).name);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before the create step just the flag is kept; CatchUp reads it once the object becomes active.
  if (created_) CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInHierarchy() || dying_) {
    LogError("{} cannot start a routine, because it is not active", LogName());
    return {};
  }
  // Set before the start, because the routine's first stretch runs inside it and may already
  // deactivate the object.
  hostedRoutines_ = true;
  return World::Current().Routines().Start(std::move(routine), Id());
}

RoutineHandle Component::CallAfter(double seconds, Callback<> callback) {
  return StartRoutine(CallLater(seconds, std::move(callback)));
}

void Component::StopAllRoutines() {
  if (std::exchange(hostedRoutines_, false)) World::Current().Routines().StopAllOf(Id());
}

// Any step may change the state again, and so call this again; each test therefore looks afresh.
void Component::CatchUp() {
  const auto isActive = [this] { return object_->ActiveInHierarchy() && !dying_; };
  // The flag is set before the step, so a nested call cannot create twice. If OnCreate disables
  // the component, the test below finds nothing to change and OnEnable is not run.
  if (isActive() && !std::exchange(created_, true)) Guarded(Id(), [this] { OnCreate(); });
  if (!isActive()) StopAllRoutines();
  if (live_ == (isActive() && enabled_)) return;

  // Flipped before the step: a component that disables itself in OnEnable then gets its OnDisable
  // at once, inside that call.
  live_ = !live_;
  if (live_) World::Current().Steps().NoteEnabled(*this);
  Guarded(Id(), [this] { live_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
