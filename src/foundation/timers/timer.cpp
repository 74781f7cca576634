/*
 * Advances one timer by the frame's time and answers questions about its progress. The place in
 * the current cycle is derived from the total elapsed time and the loops already counted, so time
 * left over from one cycle counts towards the next.
 */
#include "foundation/timers/timer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"

namespace Puddlewhisk::TimerManager {

void Timer::Describe(engine::Type<Timer>& type) {
  type.Field("m_Interval", &Timer::m_Interval)
      .Field("m_InfiniteLoops", &Timer::m_InfiniteLoops)
      .Field("m_LoopsCount", &Timer::m_LoopsCount)
      .Field("m_Event", &Timer::m_Event);
}

Timer::Timer(float interval, std::uint32_t loopsCount, engine::Callback<> action)
    : m_Interval(interval), m_LoopsCount(std::max(loopsCount, 1U)), m_Delegate(std::move(action)) {}

void Timer::UpdateActionFromEvent() {
  if (m_InfiniteLoops) m_LoopsCount = INFINITE;
  if (m_Event) m_Delegate = engine::Callback<>::Unowned([calls = *m_Event] { calls.Invoke(); });
}

void Timer::UpdateTimer() {
  if (m_bIsPaused) return;
  if (!m_Delegate || m_Interval < 0) {
    // An interval of 0 makes `ShouldClear` true.
    m_Interval = 0;
    return;
  }
  if (IsFinished()) {
    m_ElapsedTime = Duration();
    m_CurrentCycleElapsedTime = m_Interval;
    return;
  }
  m_ElapsedTime += engine::Time::DeltaTime();
  // With interval 1 and a frame of 2.5, the cycle time is 2.5, so the timer fires once and 1.5
  // remains. The next frame fires again, so a long frame is caught up one loop at a time.
  m_CurrentCycleElapsedTime = m_ElapsedTime - float(m_CurrentLoopsCount) * m_Interval;
  if (m_CurrentCycleElapsedTime <= m_Interval) return;
  m_CurrentCycleElapsedTime -= m_Interval;
  // Counted before the action runs, so the action already sees its own loop as done.
  ++m_CurrentLoopsCount;
  m_Delegate();
}

float Timer::CurrentCycleRemainingTime() const {
  return std::max(0.0F, m_Interval - m_CurrentCycleElapsedTime);
}

float Timer::Duration() const { return IsEndless() ? float(INFINITE) : m_Interval * float(m_LoopsCount); }

float Timer::RemainingTime() const {
  if (IsEndless() && m_Interval > 0) return float(INFINITE);
  return std::max(0.0F, m_Interval * float(m_LoopsCount) - m_ElapsedTime);
}

}  // namespace Puddlewhisk::TimerManager
