/*
 * Runs each started routine as a task whose chain holds the routine and the nested steps it waits
 * for. Run resumes the innermost step until it has to wait, and the wait kept in that step's
 * promise then tells IsDue in which phase to go on. A finished or stopped task goes through End,
 * which frees the coroutine, and leaves the list after the next walk.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {

using Kind = Routine::Wait::Kind;

RoutineTask::RoutineTask(Routine routine, ObjectId host) : routine_(std::move(routine)), host_(host) {
  if (routine_->frame_) chain_.push_back(routine_->frame_);
}

bool RoutineTask::IsDue(RoutinePhase phase) const {
  if (stopping_) return false;
  const Routine::Wait& wait = chain_.back().promise().wait_;
  const bool inLaterFrame = phase == RoutinePhase::Frame && Time::FrameCount() > waitingSinceFrame_;
  switch (wait.kind) {
    case Kind::FixedStep:
      return phase == RoutinePhase::FixedStep;
    case Kind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
    case Kind::Seconds:
      return inLaterFrame && Time::Reached(Time::Now(), deadline_);
    case Kind::RealSeconds:
      return inLaterFrame && Time::Reached(Time::UnscaledNow(), deadline_);
    case Kind::Operation:
      return phase == RoutinePhase::Frame && wait.operation->IsDone();
    default:
      return inLaterFrame;
  }
}

void RoutineTask::Run() {
  running_ = true;
  for (DropOrphanedSteps(); !stopping_ && !chain_.empty(); DropOrphanedSteps()) {
    chain_.back().resume();
    if (chain_.back().done()) {
      // The next pass resumes the step that waited for this one, and there await_resume throws
      // again what this one threw.
      chain_.pop_back();
    } else if (!BeginWait()) {
      break;
    }
  }
  running_ = false;
  if (stopping_ || chain_.empty()) End();
}

void RoutineTask::Stop() {
  if (stopping_) return;
  stopping_ = true;
  // The frame of a running coroutine must not be destroyed, so in that case Run calls End after
  // the coroutine suspends.
  if (!running_) End();
}

void RoutineTask::DropOrphanedSteps() {
  const auto isOrphan = [](Routine::Frame step) {
    const auto& owner = step.promise().owner_;
    return owner && !Object::WithId(*owner);
  };
  // Takes the steps after the first orphan too, since they ran on its behalf. The step before it,
  // if there is one, goes on.
  chain_.erase(std::ranges::find_if(chain_, isOrphan), chain_.end());
}

bool RoutineTask::BeginWait() {
  const Routine::Wait& wait = chain_.back().promise().wait_;
  if (wait.kind == Kind::Step) {
    if (wait.step && !wait.step.done()) chain_.push_back(wait.step);
    return true;
  }
  waitingSinceFrame_ = Time::FrameCount();
  deadline_ = (wait.kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
  return wait.kind == Kind::Operation && (!wait.operation || wait.operation->IsDone());
}

void RoutineTask::End() {
  stopping_ = true;
  chain_.clear();
  // Must come before the reset, because the exception lives in the routine's frame.
  Guarded(host_, [this] { Routine::promise_type::Awaiter{routine_->frame_}.await_resume(); });
  routine_.reset();
  Finish();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId host) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine), host);
  // Listed before its first run, so that StopAllOf can find it during that run.
  tasks_.push_back(task);
  task->Run();
  return RoutineHandle(task);
}

// Both walks go by index, because a routine may start others. Tasks leave the list only between walks.
void RoutineScheduler::Resume(RoutinePhase phase) {
  // The count is fixed first: a routine started during the walk has already run to its first wait
  // and must not be resumed again in this phase.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->IsDue(phase)) tasks_[i]->Run();
  }
  std::erase_if(tasks_, [](const auto& task) { return task->IsDone(); });
}

void RoutineScheduler::StopAllOf(ObjectId host) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->Host() == host) tasks_[i]->Stop();
  }
}

}  // namespace engine
