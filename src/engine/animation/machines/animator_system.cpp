/*
 * Keeps the list of animators to run, advances them, and later poses those whose pose went stale.
 * The list and the listed_ flag of an animator change together, so it is held once.
 */
#include "engine/animation/machines/animator_system.h"

#include "engine/animation/machines/animator.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
  if (!std::exchange(animator.listed_, true)) animators_.push_back(animator);
}

template <class Work>
void AnimatorSystem::ForEachRunning(Work work) {
  // An index stays valid when the work adds an animator and the list has to grow.
  for (std::size_t index = 0; index < animators_.size(); ++index) {
    Animator* animator = animators_[index].Get();
    if (animator && animator->IsActiveAndEnabled()) Guarded(animator->Id(), [&] { work(*animator); });
  }
}

void AnimatorSystem::Animate() {
  ForEachRunning([](Animator& animator) { animator.Advance(); });
  std::erase_if(animators_, [](Ref<Animator> animator) {
    // Clearing the flag lets a later Add list the animator again.
    if (animator) animator->listed_ = animator->IsActiveAndEnabled();
    return !animator || !animator->listed_;
  });
}

void AnimatorSystem::Settle() {
  ForEachRunning([](Animator& animator) {
    if (animator.poseIsStale_) animator.ShowPose();
  });
}

}  // namespace engine
