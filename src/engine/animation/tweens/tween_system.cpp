#include "engine/animation/tweens/tween_system.h"

#include "engine/animation/tweens/motion.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

bool RunsByItself(const Motion& motion) { return !motion.nested && motion.IsActive(); }

/// A motion that throws is killed, so that it is logged once and not in every frame.
void Step(Motion& motion) {
  if (!motion.unscaled && Time::DeltaTime() == 0) return;
  try {
    motion.Advance(motion.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  } catch (...) {
    motion.Kill();
    ReportException(motion.Subject());
  }
}

}  // namespace

void TweenSystem::KillByTarget(ObjectId target) {
  for (const auto& motion : motions_) {
    if (motion->target == target && !motion->nested) motion->Kill();
  }
}

void TweenSystem::Animate() {
  for (std::size_t index = 0, count = motions_.size(); index < count; ++index) {
    if (RunsByItself(*motions_[index])) Step(*motions_[index]);
  }
  std::erase_if(motions_, [](const auto& motion) { return !RunsByItself(*motion); });
}

}  // namespace engine
