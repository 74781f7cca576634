#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "foundation/clock/time_scheduler.h"

namespace Glimmerbark::TimeManager {

class TimeConfiguration;

/// The game clock: the device's time, shifted by a restored snapshot and by the testers' offset. Reading it
/// needs no component; running actions at a date does.
class NTimeManager : public engine::Component, public ITimeHandler {
 public:
  static engine::DateTime CurrentTime();
  /// Only the offset's whole days count here, so this need not be the date of `CurrentTime`.
  static engine::DateTime Today();

  /// None while the asset is missing.
  static engine::Ref<TimeConfiguration> Config();

  /// The date of the restored snapshot, or the minimum date.
  static engine::DateTime SnapShotTime();
  /// The device's time when it was restored.
  static engine::DateTime SnapShotRealTime();

  static engine::TimeSpan OverwrittenTime() { return *overwrittenTime_; }
  static void OverwriteCurrentTime(engine::TimeSpan offset) { *overwrittenTime_ = offset; }
  static void OverwriteCurrentTime(engine::DateTime date);

  int DayLenght() const;

  /// Runs the action after the whole seconds that remain until that date, or inside the call if there are
  /// none. An action that is scheduled twice runs twice.
  void ScheduleNewTask(const engine::Callback<>& action, engine::DateTime dateOfExecution);
  /// Cancels the first of the action's schedulings.
  void RemoveActiveTask(const engine::Callback<>& action);

  /// Runs the action in the clock's next frame step. Any thread may call this.
  static void ExecuteInUpdate(engine::Callback<> action);
  void OnTimeUp(engine::Callback<> action) override { ExecuteInUpdate(std::move(action)); }

 private:
  static constexpr std::string_view assetPath = "TimeConfig/TimeConfig";

  void OnFrame() override;
  void ForgetFinishedTasks();

  // A `Ref` reads as none once its world has gone, and each world loads the asset again.
  static inline engine::Ref<TimeConfiguration> config_;
  /// The testers' offset, of the world that runs.
  static inline engine::PerWorld<engine::TimeSpan> overwrittenTime_;
  // The process's lock over the queue.
  static inline std::mutex queueMutex_;
  /// Read and written under the lock only; what a world left undone goes with it.
  static inline engine::PerWorld<std::vector<engine::Callback<>>> actionQueuesUpdateFunc_;
  // Only a hint that the queue may hold something: a stale one costs a look at an empty queue.
  static inline std::atomic<bool> noActionQueueToExecuteUpdateFunc_ = true;

  std::vector<engine::Callback<>> actionCopiedQueueUpdateFunc_;
  std::list<TimeScheduler> schedulers_;
  /// The first pending scheduler of each action.
  engine::OrderedMap<engine::Callback<>, engine::Ref<TimeScheduler>> tasks_;
};

}  // namespace Glimmerbark::TimeManager
