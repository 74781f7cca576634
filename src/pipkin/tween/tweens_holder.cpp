/*
 * Stores the cases of one update method in an array and steps them. During a pass the cases stand
 * at the front without gaps; killed ones keep their slots until the stepping is over, and then
 * leave holes. The next Update or AddTween closes the holes before it uses the array, and the
 * cases keep their order.
 */
#include "pipkin/tween/tweens_holder.h"

#include <ranges>

#include "engine/core/log.h"

namespace Pipkin {
namespace {

constexpr int kGrowth = 50;

/// How long a chain of cases that start each other may get within one pass; the rest waits for the next.
/// Without a limit, an endless loop that is shorter than one slow frame would never let that frame end.
constexpr int kLongestChain = 16;

}  // namespace

TweensHolder::TweensHolder(int size, UpdateMethod updateMethod)
    : tweens_(std::max(size, 0)), updateMethod_(updateMethod) {
  killingTweens_.reserve(tweens_.size());
}

void TweensHolder::AddTween(TweenCasePtr tween) {
  if (tweensCount_ >= std::ssize(tweens_)) {
    tweens_.resize(tweens_.size() + kGrowth);
    engine::LogWarning(
        "[Tween]: The amount of the tweens (update) was adjusted. Current size - {}. Change the default "
        "amount "
        "to prevent performance leak!",
        tweens_.size());
  }
  // The count is the next free index only without holes: once slot 1 of 4 is cleared it is 3, and
  // slot 3 still holds a case.
  if (requiresActiveReorganization_) ReorganizeUpdateActiveTweens();
  tween->IsActive = true;
  tween->ActiveID = maxActiveLookupID_ = tweensCount_;
  tweens_[tweensCount_++] = std::move(tween);
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
  if (!HasActiveTweens()) return;
  if (requiresActiveReorganization_) ReorganizeUpdateActiveTweens();
  StepAll(deltaTime, unscaledDeltaTime);
  for (auto tween = killingTweens_.rbegin(); tween != killingTweens_.rend(); ++tween)
    RemoveActiveTween(**tween);
  killingTweens_.clear();
}

void TweensHolder::StepAll(float deltaTime, float unscaledDeltaTime) {
  for (int link = 0, index = 0; link < kLongestChain; ++link) {
    // Each round steps what the round before has added: if one of 3 cases starts another, the
    // first round takes slots 0 to 2 and the second slot 3. The smaller bound ends the round when
    // a callback unloads the list.
    for (const int end = tweensCount_; index < std::min(end, tweensCount_); ++index) {
      const TweenCasePtr tween = tweens_[index];  // Its callbacks may grow or unload the array.
      try {
        tween->Step(deltaTime, unscaledDeltaTime);
      } catch (...) {
        // Killed so that it does not throw again in the next pass, while the rest are still
        // stepped.
        tween->Kill();
        engine::ReportException(tween->ParentObject().Id());
      }
    }
  }
}

void TweensHolder::RemoveActiveTween(TweenCase& tween) {
  const int index = std::exchange(tween.ActiveID, -1);
  requiresActiveReorganization_ = true;
  reorganizeFromID_ = reorganizeFromID_ < 0 ? index : std::min(reorganizeFromID_, index);
  tweens_.at(index) = nullptr;
  --tweensCount_;
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
  // With holes at 1 and 3 in slots 0 to 4, slot 2 moves to 1, slot 4 moves to 2, and the last used
  // index becomes 2.
  int free = reorganizeFromID_;
  for (int index = free + 1; index <= maxActiveLookupID_; ++index) {
    if (!tweens_[index]) continue;
    tweens_[index]->ActiveID = free;
    tweens_[free++] = std::move(tweens_[index]);
  }
  maxActiveLookupID_ = free - 1;
  reorganizeFromID_ = -1;
  requiresActiveReorganization_ = false;
}

void TweensHolder::ForEach(TweenCasePtr (TweenCase::*operation)()) {
  for (const TweenCasePtr& tween : tweens_) {
    if (tween) (*tween.*operation)();
  }
}

void TweensHolder::Unload() {
  for (const TweenCasePtr& tween : tweens_) {
    if (!tween) continue;
    // Cleared first, so that Kill does not queue the case in a list that is about to be replaced.
    tween->ActiveID = -1;
    tween->Kill();
  }
  *this = TweensHolder(static_cast<int>(tweens_.size()), updateMethod_);
}

}  // namespace Pipkin
