#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "pipkin/tween/tween_extensions.h"
#include "pipkin/tween/tweens_holder.h"

namespace Pipkin {

using TweenFloatCallback = engine::Callback<float>;
using TweenColorCallback = engine::Callback<engine::Color>;
using TweenConditionCallback = engine::Callback<TweenCase&>;

/// Runs the puzzle's delays, value streams and animations, and hosts routines that must survive scene loads.
/// Starting a case before `Init` throws.
class Tween final : public engine::Component {
 public:
  static constexpr int TWEEN_UPDATE = 0;
  static constexpr int TWEEN_FIXED_UPDATE = 1;
  static constexpr int TWEEN_LATE_UPDATE = 2;

  /// The counts are the sizes that the lists start with. `systemLogs` has no effect.
  void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
            bool systemLogs = false);

  /// Without a delay it calls back at once, and gives null.
  static TweenCasePtr DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                  UpdateMethod tweenType = UpdateMethod::Update);
  /// Calls back after sitting out `framesOffset` passes, of which this frame's may be one.
  static TweenCasePtr NextFrame(SimpleCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                UpdateMethod updateMethod = UpdateMethod::Update);
  static TweenCasePtr DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                              float delay = 0, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);
  static TweenCasePtr DoColor(engine::Color startValue, engine::Color resultValue, float time,
                              TweenColorCallback callback, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);
  /// Calls back in every pass, until the callback completes the case.
  static TweenCasePtr DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                         UpdateMethod tweenType = UpdateMethod::Update);

  /// Without a host it runs nothing.
  static engine::RoutineHandle InvokeCoroutine(engine::Routine routine);
  static void StopCustomCoroutine(const engine::RoutineHandle& routine);

  static void Pause(UpdateMethod method) { Holder(method).ForEach(&TweenCase::Pause); }
  static void Resume(UpdateMethod method) { Holder(method).ForEach(&TweenCase::Resume); }
  static void Remove(UpdateMethod method) { Holder(method).ForEach(&TweenCase::Kill); }
  static void PauseAll() { ForAll(&TweenCase::Pause); }
  static void ResumeAll() { ForAll(&TweenCase::Resume); }
  static void RemoveAll() { ForAll(&TweenCase::Kill); }

  /// Every case that is started until the end is added to the collection.
  static TweenCaseCollection BeginTweenCaseCollection() {
    return world_->activeTweenCaseCollection.emplace();
  }
  static void EndTweenCaseCollection() { world_->activeTweenCaseCollection.reset(); }

  /// Stops the routines and drops every case.
  static void DestroyObject();
  /// Forgets the host and the open collection, and drops every case.
  static void UnloadStatic();

  // For `TweenCase`.
  static void AddTween(const TweenCasePtr& tween);
  static void MarkForKilling(const TweenCasePtr& tween) {
    Holder(tween->GetUpdateMethod()).MarkForKilling(tween);
  }

  /// By `UpdateMethod`; empty before `Init`.
  static const std::vector<TweensHolder>& Tweens() { return world_->tweens; }

 private:
  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

  void RunPass(int list, float unscaledDeltaTime) const;
  static TweensHolder& Holder(UpdateMethod method);
  static void ForAll(TweenCasePtr (TweenCase::*operation)());
  static void UnloadLists();

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<Tween> instance_;
  /// What it keeps of the world that runs.
  struct World {
    std::vector<TweensHolder> tweens;
    std::optional<TweenCaseCollection> activeTweenCaseCollection;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<Tween::World> Tween::world_;

}  // namespace Pipkin
