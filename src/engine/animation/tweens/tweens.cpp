/*
 * Builds the motion behind each tween or sequence, adds it to the `TweenSystem` that steps it, and
 * returns a handle that shares it.
 */
#include "engine/animation/tweens/tweens.h"

#include "engine/animation/tweens/timeline.h"
#include "engine/animation/tweens/tween_system.h"

namespace engine {

class Tweens::ValueMotion final : public Motion {
 public:
  ValueMotion(float seconds, ObjectId owner, std::function<Blend()> begin)
      : Motion(seconds, owner), begin_(std::move(begin)) {}

 private:
  void Begin() override { blend_ = begin_(); }
  // The last step bypasses the ease for an exact 1, on which the setter from `Tweens::To` writes
  // `end` itself instead of a rounded blend.
  void Show(double progress) override { blend_(progress >= 1 ? 1 : Eased(ease, float(progress))); }

  std::function<Blend()> begin_;
  Blend blend_;
};

Tween Tweens::Start(Ref<Object> owner, float seconds, std::function<Blend()> begin) {
  // An empty owner throws here, before any motion has been added.
  const auto motion = std::make_shared<ValueMotion>(seconds, owner->Id(), std::move(begin));
  GetSystem<TweenSystem>().Add(motion);
  return Tween(motion);
}

Sequence Tweens::NewSequence(Ref<Object> owner) {
  const auto timeline = std::make_shared<Timeline>(owner->Id());
  GetSystem<TweenSystem>().Add(timeline);
  return Sequence(timeline);
}

void Tweens::Kill(Ref<Object> target) {
  if (auto* system = FindSystem<TweenSystem>()) system->KillByTarget(target.Id());
}

}  // namespace engine
