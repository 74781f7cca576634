/*
 * Connects handles and awaits to the tasks behind them: an await leaves its wait in the promise,
 * where the scheduler reads it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const { return task_ && !task_->IsStopping(); }

void RoutineHandle::Stop() const {
  // The copy keeps the task alive, since stopping can destroy the coroutine frame that holds this
  // handle.
  if (const auto task = task_) task->Stop();
}

void Routine::promise_type::Awaiter::await_resume() const {
  if (step && step.promise().exception_) std::rethrow_exception(step.promise().exception_);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  return Await({Wait::Kind::Operation, 0, other.task_});
}

Routine::promise_type::Awaiter Routine::promise_type::Await(Wait wait) {
  wait_ = std::move(wait);
  return {wait_.step};
}

}  // namespace engine
