#pragma once

#include <string>

#include "pipkin/tween/tween_case.h"

/// The clock of a power-up that lasts for a while. It runs from its construction, on game time.
class PUTimer {
 public:
  PUTimer(float duration, Pipkin::SimpleCallback onCompleted);

  bool IsActive() const { return isActive_; }
  /// 0 at the start, 1 when the time is up.
  float State() const { return Elapsed() / duration_; }
  /// What is left, in whole seconds.
  std::string Seconds() const;

  /// The completion is then never called.
  void Disable();

 private:
  float Elapsed() const;

  float duration_;
  double startTime_;
  Pipkin::TweenCasePtr delayTweenCase_;
  bool isActive_ = true;
};
