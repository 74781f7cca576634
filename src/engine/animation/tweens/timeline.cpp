#include "engine/animation/tweens/timeline.h"

#include <algorithm>
#include <utility>

namespace engine {

void Timeline::Add(double at, std::shared_ptr<Motion> motion) {
  motion->nested = true;
  if (motion->loops == Tween::kForever) motion->loops = 1;
  length_ = std::max(length_, at + motion->TotalSeconds());
  steps_.push_back({at, std::move(motion)});
}

// Going back visits the steps from last to first, so that the earliest start value is the one that stays.
void Timeline::ShowMoment(double time) {
  const bool forwards = time >= std::exchange(shown_, time);
  const std::size_t count = steps_.size();
  for (std::size_t visited = 0; visited < count && !IsCutOff(); ++visited) {
    const Step& step = steps_[forwards ? visited : count - 1 - visited];
    const bool needed = forwards ? time >= step.at && !step.motion->IsComplete() : true;
    if (needed && step.motion->HasLostSubject()) return Kill();
    step.motion->Seek(time - step.at);
  }
}

}  // namespace engine
