/*
 * Carries one case through its life. Its list calls Step in each pass: Advance uses up the delay
 * first, then UpdateState moves the state by a share of the duration and Invoke applies the value.
 * A completed case sets its final value, raises its event and kills itself. The setters return the
 * case for chaining, so a shared_ptr must own it already.
 */
#include "pipkin/tween/tween_case.h"

#include "engine/scene/time.h"
#include "pipkin/tween/curve_easing.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

TweenCasePtr TweenCase::StartTween() {
  Tween::AddTween(shared_from_this());
  return shared_from_this();
}

TweenCasePtr TweenCase::Kill() {
  IsActive = false;
  // Queued once at most, and only while it is in a list; its slot is cleared at the end of an
  // Update.
  if (!std::exchange(isKilling_, true) && ActiveID >= 0) Tween::MarkForKilling(shared_from_this());
  return shared_from_this();
}

TweenCasePtr TweenCase::Complete() {
  // Step returns early on a paused case, which would hold back the final value and the event.
  isPaused_ = false;
  state_ = 1;
  isCompleted_ = true;
  return shared_from_this();
}

TweenCasePtr TweenCase::Pause() {
  isPaused_ = true;
  return shared_from_this();
}

TweenCasePtr TweenCase::Resume() {
  isPaused_ = false;
  return shared_from_this();
}

TweenCasePtr TweenCase::Reset() {
  state_ = 0;
  return shared_from_this();
}

TweenCasePtr TweenCase::SetCustomEasing(const Ease::IEasingFunction& function) {
  easeFunction_ = &function;
  return shared_from_this();
}

TweenCasePtr TweenCase::SetDelay(float delay) {
  delay_ = delay;
  currentDelay_ = 0;
  return shared_from_this();
}

TweenCasePtr TweenCase::SetDuration(float duration) {
  duration_ = duration;
  return shared_from_this();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool unscaled) {
  isUnscaled_ = unscaled;
  return shared_from_this();
}

TweenCasePtr TweenCase::SetUpdateMethod(UpdateMethod method) {
  updateMethodIndex_ = static_cast<int>(method);
  return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(SimpleCallback callback) {
  tweenCompleted_.Add(std::move(callback));
  return shared_from_this();
}

TweenCasePtr TweenCase::OnTimeReached(float t, SimpleCallback callback) {
  callbackData_.push_back({std::move(callback), t});
  return shared_from_this();
}

TweenCasePtr TweenCase::SetCurveEasing(const engine::Curve& curve) {
  ownEasing_ = std::make_unique<AnimationCurveEasingFunction>(curve);
  return SetCustomEasing(*ownEasing_);
}

TweenCasePtr TweenCase::SetTiming(const Timing& timing) {
  SetDuration(timing.time);
  SetDelay(timing.delay);
  SetUnscaledMode(timing.unscaledTime);
  return SetUpdateMethod(timing.updateMethod);
}

// A callback may destroy the animated object at any point, so it is validated again after each.
void TweenCase::Step(float deltaTime, float unscaledDeltaTime) {
  if (Validate()) {
    // The time scale test also holds back cases that count passes, such as NextFrame, which a
    // delta of 0 alone would not stop.
    if (!IsActive || isPaused_ || (!isUnscaled_ && engine::Time::TimeScale() == 0)) return;
    Advance(isUnscaled_ ? unscaledDeltaTime : deltaTime);
    if (!isCompleted_) return;
  }
  if (Validate()) {
    DefaultComplete();
    InvokeCompleteEvent();
  }
  Kill();
}

void TweenCase::Advance(float deltaTime) {
  // The pass that ends the delay does not carry its excess over: with a delay of 0.1 and passes of
  // 0.04, the state first moves in the fourth.
  if (delay_ > currentDelay_) {
    currentDelay_ += deltaTime;
    return;
  }
  UpdateState(deltaTime);
  if (Validate()) Invoke(deltaTime);
}

void TweenCase::UpdateState(float deltaTime) {
  state_ += duration_ > 0 ? std::min(deltaTime / duration_, 1.0F) : 1;
  if (state_ >= 1) {
    isCompleted_ = true;
    return;
  }
  for (std::size_t index = 0; index < callbackData_.size();) {
    if (callbackData_[index].t > state_) {
      ++index;
      continue;
    }
    // Copied and erased before the call, because the callback may add entries and so move the
    // vector. The index stays, as the next entry slides into its place.
    const SimpleCallback callback = callbackData_[index].callback;
    callbackData_.erase(callbackData_.begin() + std::ptrdiff_t(index));
    callback();
  }
}

}  // namespace Pipkin
