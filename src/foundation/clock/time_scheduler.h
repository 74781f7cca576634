#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/timers/real_timer.h"

namespace Glimmerbark::TimeManager {

class ITimeHandler {
 public:
  virtual ~ITimeHandler() = default;
  virtual void OnTimeUp(engine::Callback<> action) = 0;
};

/// A one-shot timer that runs from its construction.
class TimeTask : public engine::Object {
 public:
  explicit TimeTask(double milliseconds);

  bool IsRunning() const { return timer_.IsRunning(); }
  void Revoke() { timer_.Stop(); }

  engine::Event<TimeTask&> taskComplete;

 private:
  void TimerElapsed() { taskComplete.Invoke(*this); }

  engine::RealTimer timer_;
};

/// Hands one action to a handler when its delay is over.
class TimeScheduler : public engine::Object {
 public:
  void Execute(engine::Callback<> action, engine::Ref<ITimeHandler> caller, double delayInSeconds);
  void Revoke();

  /// Neither fired nor revoked.
  bool IsPending() const { return task_ && task_->IsRunning(); }

 private:
  void RemoveTask(TimeTask& sender);

  engine::Callback<> action_;
  engine::Ref<ITimeHandler> caller_;
  std::unique_ptr<TimeTask> task_;
};

}  // namespace Glimmerbark::TimeManager
