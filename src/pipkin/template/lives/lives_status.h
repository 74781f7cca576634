#pragma once

#include "engine/core/date_time.h"

namespace Pipkin {

/// The state of the `LivesSystem`. It notes every change, until that has been announced.
class LivesStatus {
 public:
  int LivesCount() const { return livesCount_; }
  bool InfiniteMode() const { return infiniteMode_; }
  /// When infinite mode ends, and how long that is from now.
  engine::DateTime InfiniteModeDate() const { return infiniteModeDate_; }
  engine::TimeSpan InfiniteModeTime() const { return infiniteModeTime_; }
  bool NewLifeTimerEnabled() const { return newLifeTimerEnabled_; }
  engine::DateTime NewLifeDate() const { return newLifeDate_; }
  /// Now minus `NewLifeDate`: negative while the life is pending.
  engine::TimeSpan NewLifeTime() const { return newLifeTime_; }

  void SetLives(int count) { Change(livesCount_, count); }
  void SetInfiniteModeState(bool state) { Change(infiniteMode_, state); }
  void SetInfiniteModeDate(engine::DateTime date) { Change(infiniteModeDate_, date); }
  void SetInfiniteModeTime(engine::TimeSpan time) { Change(infiniteModeTime_, time); }
  void SetNewLifeTimerState(bool state) { Change(newLifeTimerEnabled_, state); }
  void SetNewLifeDate(engine::DateTime date) { Change(newLifeDate_, date); }
  void SetNewLifeTime(engine::TimeSpan time) { Change(newLifeTime_, time); }

  bool RequireUpdate() const { return requireUpdate_; }
  void MarkAsUpdated() { requireUpdate_ = false; }

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    requireUpdate_ = true;
  }

  int livesCount_ = 0;
  bool infiniteMode_ = false;
  engine::DateTime infiniteModeDate_;
  engine::TimeSpan infiniteModeTime_;
  bool newLifeTimerEnabled_ = false;
  engine::DateTime newLifeDate_;
  engine::TimeSpan newLifeTime_;
  bool requireUpdate_ = false;
};

}  // namespace Pipkin
