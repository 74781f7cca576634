#pragma once

#include <vector>

#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// The running cases of one loop, in the order they were started. A pass allocates nothing: cases are removed
/// at its end, and the gaps are closed before the next pass or addition.
class TweensHolder {
 public:
  TweensHolder(int size, UpdateMethod updateMethod);

  UpdateMethod GetUpdateMethod() const { return updateMethod_; }
  /// The whole array; a free slot holds null.
  const std::vector<TweenCasePtr>& Tweens() const { return tweens_; }
  int TweensCount() const { return tweensCount_; }
  bool HasActiveTweens() const { return tweensCount_ > 0; }

  void AddTween(TweenCasePtr tween);
  void MarkForKilling(TweenCasePtr tween) { killingTweens_.push_back(std::move(tween)); }

  /// One pass, which also steps the cases that are started during it.
  void Update(float deltaTime, float unscaledDeltaTime);
  void ForEach(TweenCasePtr (TweenCase::*operation)());
  void Unload();

 private:
  void StepAll(float deltaTime, float unscaledDeltaTime);
  void RemoveActiveTween(TweenCase& tween);
  void ReorganizeUpdateActiveTweens();

  std::vector<TweenCasePtr> tweens_;
  int tweensCount_ = 0;
  bool requiresActiveReorganization_ = false;
  /// The lowest index that was freed since the gaps were last closed, or -1.
  int reorganizeFromID_ = -1;
  /// The highest index in use, or -1.
  int maxActiveLookupID_ = -1;
  std::vector<TweenCasePtr> killingTweens_;
  UpdateMethod updateMethod_;
};

}  // namespace Pipkin
