/*
 * Turns a delay into one `OnTimeUp` call: `Execute` starts the task, its timer raises
 * `taskComplete`, and `RemoveTask` passes the action on if the caller still exists.
 */
#include "foundation/clock/time_scheduler.h"

#include <utility>

namespace Glimmerbark::TimeManager {

TimeTask::TimeTask(double milliseconds) {
  timer_.Start(milliseconds / 1000, {this, &TimeTask::TimerElapsed});
}

void TimeScheduler::Execute(engine::Callback<> action, engine::Ref<ITimeHandler> caller,
                            double delayInSeconds) {
  action_ = std::move(action);
  caller_ = caller;
  task_ = std::make_unique<TimeTask>(delayInSeconds * 1000);
  task_->taskComplete.Add(this, &TimeScheduler::RemoveTask);
}

void TimeScheduler::Revoke() {
  if (task_) task_->Revoke();
  task_.reset();
}

// Leaves `task_` in place, since resetting it would destroy the sender while its event is still
// being raised.
void TimeScheduler::RemoveTask(TimeTask& sender) {
  sender.taskComplete.Remove(this, &TimeScheduler::RemoveTask);
  if (caller_) caller_->OnTimeUp(action_);
}

}  // namespace Glimmerbark::TimeManager
