/*
 * Keeps one list of cases per update method and steps each from the matching loop of the host
 * component. The static starters build a case and start it, which leads back to AddTween and so
 * into the list of its update method and the open collection. Init has to come before the first
 * case, since it creates the lists and sets the host.
 */
#include "pipkin/tween/tween.h"

#include "engine/prelude.h"
#include "pipkin/tween/system_tween_cases.h"

namespace Pipkin {

using engine::Time;

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool) {
  instance_ = this;
  engine::KeepAcrossScenes(GetObject());
  // Kills the cases of an earlier Init before their lists are replaced; otherwise their owners
  // would still see them as active.
  UnloadLists();
  // Holder indexes by the value of UpdateMethod and the hooks by the TWEEN constants, so the
  // entries must keep this order.
  world_->tweens = {{tweensUpdateCount, UpdateMethod::Update},
                    {tweensFixedUpdateCount, UpdateMethod::FixedUpdate},
                    {tweensLateUpdateCount, UpdateMethod::LateUpdate}};
}

TweenCasePtr Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime,
                                UpdateMethod tweenType) {
  if (delay <= 0) {
    callback();
    return nullptr;
  }
  const auto tween = std::make_shared<SystemTweenCases::Default>();
  return tween->SetTiming({delay, 0, unscaledTime, tweenType})->OnComplete(std::move(callback))->StartTween();
}

TweenCasePtr Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime,
                              UpdateMethod updateMethod) {
  // The case counts passes itself: an offset of 1 is stored as 2, so the first pass leaves 1, and
  // the second reaches 0 and calls back.
  return StartCase<SystemTweenCases::NextFrame>({Timing::kEndless, 0, unscaledTime, updateMethod},
                                                std::move(callback), framesOffset);
}

TweenCasePtr Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                            float delay, bool unscaledTime, UpdateMethod tweenType) {
  return StartCase<SystemTweenCases::Float>({time, delay, unscaledTime, tweenType}, startValue, resultValue,
                                            std::move(callback));
}

TweenCasePtr Tween::DoColor(engine::Color startValue, engine::Color resultValue, float time,
                            TweenColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
  return StartCase<SystemTweenCases::ColorCase>({time, 0, unscaledTime, tweenType}, startValue, resultValue,
                                                std::move(callback));
}

TweenCasePtr Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                       UpdateMethod tweenType) {
  return StartCase<SystemTweenCases::Condition>({Timing::kEndless, 0, unscaledTime, tweenType},
                                                std::move(callback));
}

engine::RoutineHandle Tween::InvokeCoroutine(engine::Routine routine) {
  return instance_ ? instance_->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void Tween::StopCustomCoroutine(const engine::RoutineHandle& routine) {
  if (instance_) routine.Stop();
}

void Tween::DestroyObject() {
  if (instance_) instance_->StopAllRoutines();
  UnloadLists();
}

void Tween::UnloadStatic() {
  instance_ = nullptr;
  UnloadLists();
  EndTweenCaseCollection();
}

void Tween::AddTween(const TweenCasePtr& tween) {
  // A case that is in a list already is not added twice, and a killed one cannot be started again.
  if (tween->ActiveID >= 0 || tween->IsKilling()) return;
  Holder(tween->GetUpdateMethod()).AddTween(tween);
  if (world_->activeTweenCaseCollection) world_->activeTweenCaseCollection->AddTween(tween);
}

void Tween::OnFrame() { RunPass(TWEEN_UPDATE, Time::UnscaledDeltaTime()); }
void Tween::OnLateFrame() { RunPass(TWEEN_LATE_UPDATE, Time::UnscaledDeltaTime()); }

void Tween::OnFixedStep() {
  // Unscaled steps grow as time slows: at a scale of 0.5, a step of 0.02 counts as 0.04. At 0 the
  // plain step avoids a division by zero.
  RunPass(TWEEN_FIXED_UPDATE,
          Time::TimeScale() > 0 ? Time::kFixedStep / Time::TimeScale() : Time::kFixedStep);
}

void Tween::RunPass(int list, float unscaledDeltaTime) const {
  // Only the host that Init set last steps the lists, so a second Tween component cannot advance
  // them twice in a frame.
  if (instance_ == this) world_->tweens[list].Update(Time::DeltaTime(), unscaledDeltaTime);
}

TweensHolder& Tween::Holder(UpdateMethod method) {
  if (world_->tweens.empty()) throw std::logic_error("the tween engine has not been initialised");
  return world_->tweens.at(static_cast<std::size_t>(method));
}

void Tween::ForAll(TweenCasePtr (TweenCase::*operation)()) {
  for (TweensHolder& holder : world_->tweens) holder.ForEach(operation);
}

void Tween::UnloadLists() {
  for (TweensHolder& holder : world_->tweens) holder.Unload();
}

}  // namespace Pipkin
