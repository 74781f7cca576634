/*
 * Derives the game clock from `OstrelTime`, a snapshot in the preferences and the testers' offset,
 * and runs actions at a date. A scheduled action waits in a `TimeScheduler`, whose timer hands it
 * to `OnTimeUp`; from there it enters the locked queue, and `OnFrame` runs it.
 */
#include "foundation/clock/n_time_manager.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/preferences/preferences.h"
#include "foundation/clock/ostrel_time.h"
#include "foundation/clock/time_configuration.h"

using engine::Callback;
using engine::DateTime;
using engine::TimeSpan;

namespace Glimmerbark::TimeManager {
namespace {

std::optional<DateTime> StoredDate(std::string_view key) {
  const std::string text = engine::Preferences::GetString(key);
  return text.empty() ? std::nullopt : DateTime::TryParse(text);
}

}  // namespace

DateTime NTimeManager::CurrentTime() {
  // A snapshot of 10:00 restored at 12:00 reads as 10:30 when the source says 12:30; the offset
  // comes on top.
  const DateTime snapshot = SnapShotTime();
  const DateTime now = OstrelTime::Now();
  return (snapshot == DateTime::MinValue() ? now : snapshot + (now - SnapShotRealTime())) + *overwrittenTime_;
}

DateTime NTimeManager::Today() {
  const DateTime snapshot = SnapShotTime();
  const DateTime today = OstrelTime::Now().Date();
  // Counts dates, not hours: a snapshot of 1 May restored on 10 May gives 2 May from midnight on
  // 11 May.
  const DateTime base =
      snapshot == DateTime::MinValue() ? today : snapshot.Date() + (today - SnapShotRealTime().Date());
  return base.AddDays(overwrittenTime_->Days());
}

engine::Ref<TimeConfiguration> NTimeManager::Config() {
  if (!config_) config_ = engine::Assets::Load<TimeConfiguration>(assetPath);
  return config_;
}

DateTime NTimeManager::SnapShotTime() {
  return StoredDate("SnapShotDateTime").value_or(DateTime::MinValue());
}
DateTime NTimeManager::SnapShotRealTime() {
  return StoredDate("SnapShotRealTime").value_or(OstrelTime::Now());
}

void NTimeManager::OverwriteCurrentTime(DateTime date) { *overwrittenTime_ = date - OstrelTime::Now(); }

int NTimeManager::DayLenght() const { return Config()->dayDuration; }

void NTimeManager::ScheduleNewTask(const Callback<>& action, DateTime dateOfExecution) {
  // Whole seconds, cut off: 2.9 s left waits 2 s, and 0.9 s left runs the action at once.
  const std::int64_t delay = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
  if (delay <= 0) return action();
  // Must come before `try_emplace`, which would otherwise keep a finished entry of the same
  // action. The list never moves its elements, so references to the schedulers stay good.
  ForgetFinishedTasks();
  TimeScheduler& scheduler = schedulers_.emplace_back();
  scheduler.Execute(action, this, double(delay));
  tasks_.try_emplace(action, scheduler);
}

// Stops the timer only: an action that has already reached the queue still runs.
void NTimeManager::RemoveActiveTask(const Callback<>& action) {
  if (tasks_.contains(action)) tasks_.at(action)->Revoke();
}

void NTimeManager::ForgetFinishedTasks() {
  // Schedulers go first, because the loop below recognises dead entries by their empty references.
  schedulers_.remove_if([](const TimeScheduler& scheduler) { return !scheduler.IsPending(); });
  for (auto task = tasks_.begin(); task != tasks_.end();)
    task = task->second ? std::next(task) : tasks_.erase(task);
}

void NTimeManager::ExecuteInUpdate(Callback<> action) {
  // Whether its owner lives may be asked on the main thread only.
  if (action == nullptr) return;
  const std::scoped_lock lock(queueMutex_);
  actionQueuesUpdateFunc_->push_back(std::move(action));
  noActionQueueToExecuteUpdateFunc_ = false;
}

void NTimeManager::OnFrame() {
  if (noActionQueueToExecuteUpdateFunc_) return;
  {
    const std::scoped_lock lock(queueMutex_);
    // Swapping lets the actions run outside the lock, so one of them may call `ExecuteInUpdate`
    // without deadlock; what it adds waits for the next frame step.
    actionCopiedQueueUpdateFunc_.swap(*actionQueuesUpdateFunc_);
    noActionQueueToExecuteUpdateFunc_ = true;
  }
  for (const Callback<>& action : actionCopiedQueueUpdateFunc_) action();
  actionCopiedQueueUpdateFunc_.clear();
}

}  // namespace Glimmerbark::TimeManager
