#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/call_list.h"

namespace Puddlewhisk::TimerManager {

/// An action that runs every so many game seconds, at most once a frame. It can be authored in content.
class Timer {
 public:
  /// As a loop count: endless.
  static constexpr std::uint32_t INFINITE = UINT32_MAX;

  static void Describe(engine::Type<Timer>& type);

  Timer() = default;
  Timer(float interval, std::uint32_t loopsCount, engine::Callback<> action);

  /// Readies an authored timer: applies its endless flag, and makes its calls its action.
  void UpdateActionFromEvent();
  /// Advances by this frame's game time.
  void UpdateTimer();
  /// Whether it will never fire again.
  bool ShouldClear() const { return !m_Delegate || m_Interval <= 0 || IsFinished(); }

  bool IsPaused() const { return m_bIsPaused; }
  void SetPaused(bool pause) { m_bIsPaused = pause; }

  const engine::Callback<>& Delegate() const { return m_Delegate; }
  float Interval() const { return m_Interval; }
  std::uint32_t LoopsCount() const { return m_LoopsCount; }
  std::uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
  std::uint32_t RemainingLoopsCount() const { return m_LoopsCount - m_CurrentLoopsCount; }
  float ElapsedTime() const { return m_ElapsedTime; }
  float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
  float CurrentCycleRemainingTime() const;
  // `INFINITE`, as a float, for an endless timer.
  float Duration() const;
  float RemainingTime() const;

 private:
  bool IsEndless() const { return m_LoopsCount == INFINITE; }
  bool IsFinished() const { return !IsEndless() && m_CurrentLoopsCount >= m_LoopsCount; }

  float m_Interval = 0;
  bool m_InfiniteLoops = false;
  std::uint32_t m_LoopsCount = 1;
  std::optional<engine::CallList<>> m_Event;
  engine::Callback<> m_Delegate;
  bool m_bIsPaused = false;
  std::uint32_t m_CurrentLoopsCount = 0;
  float m_ElapsedTime = 0;
  float m_CurrentCycleElapsedTime = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

// The shorter interval ranks higher. With a side missing, every comparison holds.
inline bool operator>(const TimerPtr& a, const TimerPtr& b) {
  return !a || !b || a->Interval() < b->Interval();
}
inline bool operator<(const TimerPtr& a, const TimerPtr& b) { return b > a; }
inline bool operator>=(const TimerPtr& a, const TimerPtr& b) {
  return !a || !b || a->Interval() <= b->Interval();
}
inline bool operator<=(const TimerPtr& a, const TimerPtr& b) { return b >= a; }

}  // namespace Puddlewhisk::TimerManager
