/*
 * Runs one alarm at a time through the `TimerSystem`, which holds it weakly, so letting go of
 * `alarm_` cancels it.
 */
#include "engine/timers/real_timer.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/timers/timer_system.h"

namespace engine {

void RealTimer::Start(double seconds, Callback<> callback) {
  alarm_ = std::make_shared<Alarm>(Alarm{Time::UnscaledNow() + seconds, std::move(callback)});
  GetSystem<TimerSystem>().Add(alarm_);
}

bool RealTimer::IsRunning() const { return alarm_ && !alarm_->fired; }

}  // namespace engine
