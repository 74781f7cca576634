#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// A started routine, with the chain of steps that it is waiting for.
class RoutineTask final : public AsyncOperation {
 public:
  RoutineTask(Routine routine, ObjectId host);

  ObjectId Host() const { return host_; }
  bool IsStopping() const { return stopping_; }
  bool IsDue(RoutinePhase phase) const;

  /// Resumes until the routine waits for something that is not there yet, or ends.
  void Run();
  void Stop();

 private:
  void DropOrphanedSteps();
  /// Takes note of why the innermost step was suspended; true when there is no need to wait.
  bool BeginWait();
  void End();

  std::optional<Routine> routine_;
  /// The routine first, the step that runs next last.
  std::vector<Routine::Frame> chain_;
  ObjectId host_;
  int waitingSinceFrame_ = 0;
  double deadline_ = 0;
  bool running_ = false;
  bool stopping_ = false;
};

/// Resumes routines in the order they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Routine routine, ObjectId host);
  void Resume(RoutinePhase phase);
  void StopAllOf(ObjectId host);

 private:
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace engine
