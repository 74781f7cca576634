#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace engine {

class Animator;

/// Advances the enabled animators.
class AnimatorSystem final : public System {
 public:
  void Add(Animator& animator);

  void Animate() override;
  /// Poses those that were enabled or told to play later in the frame, so that no stale picture is drawn.
  void Settle() override;

 private:
  template <class Work>
  void ForEachRunning(Work work);

  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
