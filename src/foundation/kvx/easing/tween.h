#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"

namespace KVX_Framework {

/// Takes one number from a start value to an end value. `TweenManager` steps it.
class Tween {
 public:
  enum class State { Running, Paused, Stopped };
  enum class StopAction { CompleteInterpolationAndCallFinish, CallFinish, DoNothing };
  using Ease = std::function<float(float)>;
  using Listener = engine::Callback<Tween&>;

  struct Config {
    Config(engine::Ref<engine::Object> owner, const std::string& id, float startValue, float endValue,
           float duration, bool useUnscaledTime = false);
    Config(const std::string& uniqueId, float startValue, float endValue, float duration,
           bool useUnscaledTime = false);

    engine::Ref<engine::Object> Owner;
    std::string Id;
    /// A new tween with the same one replaces this tween.
    std::string UniqueId;
    float StartValue;
    float EndValue;
    float Length;
    float Duration;
    bool UseUnscaledTime;
  };

  Tween(Config config, Ease easeFunction, Listener updateCallback, Listener finishCallback);

  const Config& CurrentConfig() const { return config_; }
  State CurrentState() const { return state_; }
  float Time() const { return time_; }
  float Progress() const { return progress_; }
  float DeltaProgress() const { return deltaProgress_; }
  /// 0 until the first step, whatever the start value.
  float Value() const { return value_; }
  float DeltaValue() const { return deltaValue_; }

  void Update(float elapsedTime);
  void Pause();
  void Resume();
  /// Stopping is final.
  void Stop(StopAction stopAction);

 private:
  void Interpolate();

  Config config_;
  State state_ = State::Running;
  float time_ = 0;
  float progress_ = 0;
  float deltaProgress_ = 0;
  float value_ = 0;
  float deltaValue_ = 0;
  Listener updateCallback_;
  Listener finishCallback_;
  Ease easeFunction_;
};

}  // namespace KVX_Framework
