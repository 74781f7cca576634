#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "pipkin/core/simple_callback.h"
#include "pipkin/tween/ease.h"

namespace engine {
class Curve;
class SceneObject;
}  // namespace engine

namespace Pipkin {

class TweenCase;
using TweenCasePtr = std::shared_ptr<TweenCase>;

/// Which loop steps a case: every frame, every fixed step, or after all frame steps.
enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

/// When a case runs. A number by itself is its time: `DOScale(tile, 2, 0.5F)`, `DOScale(tile, 2, {0.5F,
/// 0.1F})`.
struct Timing {
  /// For a case that ends by its own rule.
  static constexpr float kEndless = std::numeric_limits<float>::max();

  Timing(float time, float delay = 0, bool unscaledTime = false,
         UpdateMethod updateMethod = UpdateMethod::Update)
      : time(time), delay(delay), unscaledTime(unscaledTime), updateMethod(updateMethod) {}

  static Timing Unscaled(float time) { return {time, 0, true}; }

  float time;
  float delay;
  bool unscaledTime;
  UpdateMethod updateMethod;
};

/// One timed thing, shared by the tween engine and whoever may want to kill or complete it. It runs once.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
 public:
  virtual ~TweenCase() = default;

  /// Its index in its list; -1 while it is in none.
  int ActiveID = -1;
  /// From its start until it is killed, or its completion has been reported.
  bool IsActive = false;

  virtual TweenCasePtr StartTween();
  /// False once the animated object is gone; the case is then dropped silently.
  virtual bool Validate() const = 0;
  /// Applies the value for the present `State`.
  virtual void Invoke(float deltaTime) = 0;
  virtual void DefaultComplete() = 0;

  /// The completion event is not raised.
  TweenCasePtr Kill();
  /// The final value and the completion event follow in its next pass.
  TweenCasePtr Complete();
  TweenCasePtr Pause();
  TweenCasePtr Resume();
  TweenCasePtr Reset();

  /// Linear unless set.
  TweenCasePtr SetEasing(Ease::Type type) { return SetCustomEasing(Ease::GetFunction(type)); }
  TweenCasePtr SetCurveEasing(const engine::Curve& curve);
  /// The function must outlive the case, as those of `Ease` do.
  TweenCasePtr SetCustomEasing(const Ease::IEasingFunction& function);
  TweenCasePtr SetDelay(float delay);
  TweenCasePtr SetDuration(float duration);
  TweenCasePtr SetUnscaledMode(bool unscaled);
  /// Only before it is started.
  TweenCasePtr SetUpdateMethod(UpdateMethod method);
  /// The four settings above at once.
  TweenCasePtr SetTiming(const Timing& timing);

  TweenCasePtr OnComplete(SimpleCallback callback);
  /// At a `State` below 1. One that the last step leaps over is never called.
  TweenCasePtr OnTimeReached(float t, SimpleCallback callback);
  void InvokeCompleteEvent() const { tweenCompleted_.Invoke(); }

  float Interpolate(float p) const { return easeFunction_->Interpolate(p); }

  float CurrentDelay() const { return currentDelay_; }
  float Delay() const { return delay_; }
  /// From 0 to 1, which the last step may pass.
  float State() const { return state_; }
  int UpdateMethodIndex() const { return updateMethodIndex_; }
  UpdateMethod GetUpdateMethod() const { return static_cast<UpdateMethod>(updateMethodIndex_); }
  float Duration() const { return duration_; }
  bool IsPaused() const { return isPaused_; }
  bool IsUnscaled() const { return isUnscaled_; }
  bool IsCompleted() const { return isCompleted_; }
  bool IsKilling() const { return isKilling_; }
  engine::Ref<engine::SceneObject> ParentObject() const { return parentObject_; }

 protected:
  float EasedState() const { return Interpolate(state_); }

  engine::Ref<engine::SceneObject> parentObject_;

 private:
  friend class TweensHolder;

  struct CallbackData {
    SimpleCallback callback;
    float t;
  };

  /// All that one pass does to the case.
  void Step(float deltaTime, float unscaledDeltaTime);
  void Advance(float deltaTime);
  void UpdateState(float deltaTime);

  float currentDelay_ = 0;
  float delay_ = 0;
  float state_ = 0;
  int updateMethodIndex_ = 0;
  float duration_ = 0;
  bool isPaused_ = false;
  bool isUnscaled_ = false;
  bool isCompleted_ = false;
  bool isKilling_ = false;
  const Ease::IEasingFunction* easeFunction_ = &Ease::GetFunction(Ease::Type::Linear);
  std::unique_ptr<Ease::IEasingFunction> ownEasing_;
  engine::Event<> tweenCompleted_;
  std::vector<CallbackData> callbackData_;
};

/// Makes a case and starts it.
template <std::derived_from<TweenCase> Case, class... Args>
TweenCasePtr StartCase(const Timing& timing, Args&&... args) {
  return std::make_shared<Case>(std::forward<Args>(args)...)->SetTiming(timing)->StartTween();
}

}  // namespace Pipkin
