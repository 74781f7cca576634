/*
 * Starts a task and settles its result.
 */
#include "pipkin/startup/loading_task.h"

namespace Pipkin {

void LoadingTask::Activate() {
  isActive_ = true;
  try {
    OnTaskActivated();
  } catch (...) {
    engine::ReportException(Id());
    // If the task completed itself before it threw, its first status stays.
    CompleteTask(CompleteStatus::Failed);
  }
}

void LoadingTask::CompleteTask(CompleteStatus status) {
  if (isFinished_) return;
  status_ = status;
  // Set before the event, so listeners see a finished task.
  isFinished_ = true;
  OnTaskCompleted.Invoke(status);
}

}  // namespace Pipkin
