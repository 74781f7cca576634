/*
 * Keeps alarms sorted by deadline and calls those that are due at the start of a frame.
 */
#include "engine/timers/timer_system.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {

void TimerSystem::Add(const std::shared_ptr<Alarm>& alarm) {
  std::erase_if(entries_, [](const Entry& entry) { return entry.alarm.expired(); });
  // Alarms with equal deadlines fire in the order they were added.
  entries_.insert(std::ranges::upper_bound(entries_, alarm->deadline, {}, &Entry::deadline),
                  {alarm->deadline, alarm});
}

void TimerSystem::BeginFrame() {
  const auto isDue = [](const Entry& entry) { return Time::Reached(Time::UnscaledNow(), entry.deadline); };
  const auto firstLater = std::ranges::find_if_not(entries_, isDue);
  // Callbacks may call `Add`, which changes `entries_`, so the due ones are taken out first.
  const std::vector<Entry> due(entries_.begin(), firstLater);
  entries_.erase(entries_.begin(), firstLater);
  for (const Entry& entry : due) {
    const std::shared_ptr<Alarm> alarm = entry.alarm.lock();
    if (!alarm) continue;
    // Set first, so that the timer no longer counts as running inside its callback.
    alarm->fired = true;
    alarm->callback();
  }
}

}  // namespace engine
