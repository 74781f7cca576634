#pragma once

#include "engine/core/event.h"

namespace Pipkin {

/// Something that the loading sequence waits for.
class LoadingTask : public engine::Object {
 public:
  enum class CompleteStatus { Skipped, Completed, Failed };

  engine::Event<CompleteStatus> OnTaskCompleted;

  bool IsActive() const { return isActive_; }
  bool IsFinished() const { return isFinished_; }
  CompleteStatus Status() const { return status_; }

  /// A task that throws has failed.
  void Activate();
  /// Only the first call counts.
  void CompleteTask(CompleteStatus status);

 private:
  virtual void OnTaskActivated() = 0;

  bool isActive_ = false;
  bool isFinished_ = false;
  CompleteStatus status_ = CompleteStatus::Skipped;
};

}  // namespace Pipkin
