#pragma once

#include "engine/core/event.h"
#include "engine/core/time_span.h"

/// A level's countdown, in seconds. It runs only while something calls `Update`.
class GameplayTimer : public engine::Object {
 public:
  engine::Event<> OnTimerFinished;
  /// Once for each whole second.
  engine::Event<engine::TimeSpan> OnTimeSpanChanged;

  float MaxTime() const { return maxTime_; }
  float CurrentTime() const { return currentTime_; }
  engine::TimeSpan CurrentTimeSpan() const { return engine::TimeSpan::FromSeconds(currentTime_); }
  bool IsActive() const { return isActive_; }

  void SetMaxTime(float seconds) { maxTime_ = seconds; }
  void Start();
  void Reset();
  void Pause() { isActive_ = false; }
  void Resume() { isActive_ = true; }
  /// Takes off this frame's time, unless a popup is open.
  void Update();

 private:
  float maxTime_ = 0;
  float currentTime_ = 0;
  bool isActive_ = false;
};
