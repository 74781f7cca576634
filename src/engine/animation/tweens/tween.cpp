/*
 * Gives callers light handles on a shared motion. A setter changes that motion and returns another
 * handle on it, so calls can be chained, and on an empty handle they do nothing. A Sequence is a
 * handle whose motion is a Timeline, which the casts below depend on.
 */
#include "engine/animation/tweens/tween.h"

#include "engine/animation/tweens/timeline.h"

namespace engine {
namespace {

template <class V>
Tween With(const std::shared_ptr<Motion>& motion, V Motion::*setting, std::type_identity_t<V> value) {
  if (motion) (*motion).*setting = std::move(value);
  return Tween(motion);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return With(motion_, &Motion::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(motion_, &Motion::delay, std::max(seconds, 0.0F)); }
Tween Tween::SetUnscaled(bool unscaled) const { return With(motion_, &Motion::unscaled, unscaled); }
Tween Tween::SetTarget(Ref<Object> target) const { return With(motion_, &Motion::target, target.Id()); }
Tween Tween::OnStart(Callback<> callback) const {
  return With(motion_, &Motion::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Callback<> callback) const {
  return With(motion_, &Motion::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(Callback<> callback) const {
  return With(motion_, &Motion::onComplete, std::move(callback));
}

Tween Tween::SetLoops(int count, LoopType type) const {
  With(motion_, &Motion::loopType, type);
  // Any negative count means forever, and 0 is raised to 1.
  return With(motion_, &Motion::loops, count < 0 ? kForever : std::max(count, 1));
}

bool Tween::IsActive() const { return motion_ && motion_->IsActive(); }

void Tween::Kill() const {
  // This only marks the motion: it stays where it is, and onComplete is not called.
  if (motion_) motion_->Kill();
}

Sequence Sequence::Append(const Tween& tween) const {
  // The timeline measures the tween now, so its delay and loops must be set before it is added.
  if (motion_ && tween.motion_) static_cast<Timeline&>(*motion_).Append(tween.motion_);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (motion_ && tween.motion_) static_cast<Timeline&>(*motion_).Join(tween.motion_);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Append(Tween(std::make_shared<Motion>(seconds)));
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  // It takes no time, so what is appended next starts at the same moment.
  return Append(Tween(std::make_shared<Motion>(0)).OnComplete(std::move(callback)));
}

}  // namespace engine
