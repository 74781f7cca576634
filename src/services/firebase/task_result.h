#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace services {

enum class TaskStatus { Completed, Canceled, Faulted };

/// How a request to a Firebase service ended.
struct TaskResult {
  TaskStatus status = TaskStatus::Completed;
  /// Why it faulted.
  std::vector<std::string> errors;
  /// What it brought, where it brings something.
  std::string value;

  bool Completed() const { return status == TaskStatus::Completed; }
};

using TaskDone = engine::Callback<const TaskResult&>;

}  // namespace services
