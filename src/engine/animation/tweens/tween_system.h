#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"

namespace engine {

class Motion;

/// Steps the running tweens, oldest first. One that is started during the pass waits for the next frame.
class TweenSystem final : public System {
 public:
  void Add(std::shared_ptr<Motion> motion) { motions_.push_back(std::move(motion)); }
  void KillByTarget(ObjectId target);

  void Animate() override;

 private:
  std::vector<std::shared_ptr<Motion>> motions_;
};

}  // namespace engine
