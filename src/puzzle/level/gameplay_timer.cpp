/*
 * Counts down from a maximum that has to be set before `Start`, and reports in a frame either a
 * new second or the end, not both.
 */
#include "puzzle/level/gameplay_timer.h"

#include "engine/scene/time.h"
#include "pipkin/ui/pages/ui_controller.h"

void GameplayTimer::Start() {
  Reset();
  // Has to follow `Reset`, which leaves the timer paused.
  Resume();
}

void GameplayTimer::Reset() {
  Pause();
  currentTime_ = maxTime_;
}

void GameplayTimer::Update() {
  if (!isActive_ || Pipkin::UIController::IsPopupOpened()) return;
  const int secondsBefore = CurrentTimeSpan().Seconds();
  // Stopping at zero makes the exact comparison below work: 0.2 seconds less a frame of 0.5 gives
  // 0.
  currentTime_ = std::max(0.0F, currentTime_ - engine::Time::DeltaTime());
  if (currentTime_ == 0) {
    // Paused before the event, so that a listener may start the timer again.
    Pause();
    OnTimerFinished.Invoke();
  } else if (CurrentTimeSpan().Seconds() != secondsBefore) {
    OnTimeSpanChanged.Invoke(CurrentTimeSpan());
  }
}
