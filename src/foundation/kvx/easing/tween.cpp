/*
 * Steps a number over time and reports it through callbacks. Update adds time and either
 * interpolates or, at the end, goes through Stop, which makes the last interpolation and then
 * calls the finish listener. Pausing only makes Update return early, so the time reached is kept.
 */
#include "foundation/kvx/easing/tween.h"

#include <utility>

#include "engine/core/math.h"

namespace KVX_Framework {
namespace {

std::uint64_t InstanceNumber(const engine::Object& object) {
  // The generation sits above the low 32 bits: generation 1 with slot 5 gives 4294967301.
  return std::uint64_t{object.Id().generation} << 32U | object.Id().slot;
}

}  // namespace

// Dereferences `owner`, so it must refer to an object.
Tween::Config::Config(engine::Ref<engine::Object> owner, const std::string& id, float startValue,
                      float endValue, float duration, bool useUnscaledTime)
    : Config(std::to_string(InstanceNumber(*owner)) + id, startValue, endValue, duration, useUnscaledTime) {
  Owner = owner;
  // The other constructor stored the prefixed name here too. Putting the bare id back lets a
  // lookup by id find tweens of different owners, while UniqueId keeps them apart.
  Id = id;
}

Tween::Config::Config(const std::string& uniqueId, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : Id(uniqueId),
      UniqueId(uniqueId),
      StartValue(startValue),
      EndValue(endValue),
      Length(std::abs(endValue - startValue)),
      Duration(duration),
      UseUnscaledTime(useUnscaledTime) {}

Tween::Tween(Config config, Ease easeFunction, Listener updateCallback, Listener finishCallback)
    : config_(std::move(config)),
      updateCallback_(std::move(updateCallback)),
      finishCallback_(std::move(finishCallback)),
      easeFunction_(std::move(easeFunction)) {}

void Tween::Update(float elapsedTime) {
  if (state_ != State::Running) return;
  // Negative steps may run the tween backwards, but not to before its start.
  time_ = std::max(time_ + elapsedTime, 0.0F);
  time_ >= config_.Duration ? Stop(StopAction::CompleteInterpolationAndCallFinish) : Interpolate();
}

void Tween::Pause() {
  if (state_ == State::Running) state_ = State::Paused;
}

void Tween::Resume() {
  if (state_ == State::Paused) state_ = State::Running;
}

void Tween::Stop(StopAction stopAction) {
  // The state changes before any callback runs, so a Stop from inside one returns here and the
  // finish listener is called at most once.
  if (std::exchange(state_, State::Stopped) == State::Stopped) return;
  if (stopAction == StopAction::CompleteInterpolationAndCallFinish) {
    // Drops the overshoot: a time of 2.3 with a duration of 2 becomes 2, for a progress of exactly
    // 1.
    time_ = config_.Duration;
    Interpolate();
  }
  if (stopAction != StopAction::DoNothing) finishCallback_(*this);
}

void Tween::Interpolate() {
  // Without a duration the tween counts as complete, which avoids dividing by zero.
  const float progress = config_.Duration > 0 ? time_ / config_.Duration : 1;
  const float value = engine::LerpUnclamped(config_.StartValue, config_.EndValue, easeFunction_(progress));
  deltaProgress_ = progress - std::exchange(progress_, progress);
  // `value_` begins at 0, so the first difference includes the start value.
  deltaValue_ = value - std::exchange(value_, value);
  updateCallback_(*this);
}

}  // namespace KVX_Framework
