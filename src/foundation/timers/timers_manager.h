#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "foundation/timers/timer.h"

namespace Puddlewhisk::TimerManager {

/// Runs timers on game time while one such component exists and the game is not paused. A timer is known by
/// its action, and goes with its owner.
class TimersManager : public engine::Component {
 public:
  using Action = engine::Callback<>;
  using Owner = engine::Ref<engine::Object>;

  // Each replaces the action's earlier timer. Without an owner, an action or an interval, nothing happens.
  static void SetTimer(Owner owner, float interval, Action action);
  static void SetTimer(Owner owner, float interval, std::uint32_t loopsCount, Action action);
  static void SetLoopableTimer(Owner owner, float interval, Action action);
  static void SetTimer(Owner owner, TimerPtr timer);

  /// For authored timers. It replaces none.
  static void AddTimers(Owner owner, const std::vector<TimerPtr>& timers);
  static void ClearTimer(const Action& action);
  static void SetPaused(const Action& action, bool pause);

  // For an action without a timer, the times that change give -1 and the rest 0 or false.
  static bool IsTimerActive(const Action& action) { return Find(action) != nullptr; }
  static bool IsTimerPaused(const Action& action) { return Ask(action, &Timer::IsPaused, false); }
  static float Interval(const Action& action) { return Ask(action, &Timer::Interval, 0.0F); }
  static float Duration(const Action& action) { return Ask(action, &Timer::Duration, 0.0F); }
  static std::uint32_t LoopsCount(const Action& action) { return Ask(action, &Timer::LoopsCount, 0U); }
  static std::uint32_t CurrentLoopsCount(const Action& action) {
    return Ask(action, &Timer::CurrentLoopsCount, 0U);
  }
  static std::uint32_t RemainingLoopsCount(const Action& action) {
    return Ask(action, &Timer::RemainingLoopsCount, 0U);
  }
  static float RemainingTime(const Action& action) { return Ask(action, &Timer::RemainingTime, -1.0F); }
  static float ElapsedTime(const Action& action) { return Ask(action, &Timer::ElapsedTime, -1.0F); }
  static float CurrentCycleElapsedTime(const Action& action) {
    return Ask(action, &Timer::CurrentCycleElapsedTime, -1.0F);
  }
  static float CurrentCycleRemainingTime(const Action& action) {
    return Ask(action, &Timer::CurrentCycleRemainingTime, -1.0F);
  }

 private:
  struct Registration {
    Owner owner;
    TimerPtr timer;
  };
  using Registrations = std::vector<std::shared_ptr<Registration>>;

  static void Register(Owner owner, TimerPtr timer);
  static std::shared_ptr<Registration> Find(const Action& action);

  template <class T>
  static T Ask(const Action& action, T (Timer::*question)() const, T fallback) {
    const auto found = Find(action);
    return found ? (*found->timer.*question)() : fallback;
  }

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override { *m_bPaused = paused; }

  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<TimersManager> m_instance;
  /// The timers, and the pause, of the world that runs.
  static inline engine::PerWorld<Registrations> m_Timers;
  static inline engine::PerWorld<bool> m_bPaused;

  /// What this frame walks, since actions may set and clear timers.
  Registrations walked_;
};

}  // namespace Puddlewhisk::TimerManager
