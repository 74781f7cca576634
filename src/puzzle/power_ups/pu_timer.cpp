/*
 * Pairs a start time, from which progress is worked out on demand, with a delayed call that
 * reports the end.
 */
#include "puzzle/power_ups/pu_timer.h"

#include "engine/core/format.h"
#include "engine/scene/time.h"
#include "pipkin/tween/tween.h"

PUTimer::PUTimer(float duration, Pipkin::SimpleCallback onCompleted)
    : duration_(duration),
      startTime_(engine::Time::Now()),
      delayTweenCase_(Pipkin::Tween::DelayedCall(duration, std::move(onCompleted))) {}

std::string PUTimer::Seconds() const { return engine::ToText(duration_ - Elapsed(), "F0"); }

void PUTimer::Disable() {
  // Only this clears the flag; running out of time does not.
  isActive_ = false;
  Pipkin::KillActive(delayTweenCase_);
}

// Subtracts in double and narrows afterwards, so a long-running clock costs the short difference
// no precision.
float PUTimer::Elapsed() const { return static_cast<float>(engine::Time::Now() - startTime_); }
