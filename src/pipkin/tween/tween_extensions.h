/*
 * Small helpers that test a case, a span or a collection before killing or completing it, so that
 * callers need no check of their own.
 */
#pragma once

#include <span>

#include "pipkin/tween/tween_case_collection.h"

// All are safe on null. Those that answer say whether they did anything.
namespace Pipkin {
inline namespace TweenExtensions {

inline bool ExistsAndActive(const TweenCasePtr& tween) { return tween && tween->IsActive; }

inline bool KillActive(const TweenCasePtr& tween) { return ExistsAndActive(tween) && tween->Kill(); }

inline void KillActive(std::span<const TweenCasePtr> tweens) {
  for (const TweenCasePtr& tween : tweens) KillActive(tween);
}

inline bool KillActive(const TweenCaseCollection& collection) {
  if (collection.IsComplete()) return false;
  collection.Kill();
  return true;
}

// Tests completion rather than activity, so a case that is not started yet is completed too, and
// ends in its first step after the start.
inline bool CompleteActive(const TweenCasePtr& tween) {
  return tween && !tween->IsCompleted() && tween->Complete();
}

inline void CompleteActive(std::span<const TweenCasePtr> tweens) {
  for (const TweenCasePtr& tween : tweens) {
    if (ExistsAndActive(tween)) tween->Complete();
  }
}

}  // namespace TweenExtensions
}  // namespace Pipkin
