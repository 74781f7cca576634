/*
 * Destroys scheduled objects once their game time is reached, and frees buried memory in a
 * separate pass.
 */
#include "engine/scene/graveyard.h"

#include "engine/scene/lifetime.h"
#include "engine/scene/time.h"

namespace engine {

void Graveyard::DestroyDue() {
  // Destroy steps may schedule more and so move the list: entries are reached by index, and each
  // is emptied before its target is destroyed.
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    if (Time::Reached(Time::Now(), scheduled_[i].gameTime))
      DestroyImmediate(std::exchange(scheduled_[i].target, {}));
  }
  std::erase_if(scheduled_, [](const Scheduled& entry) { return !entry.target; });
}

void Graveyard::FreeMemory() {
  // A destructor may bury something else.
  while (!buried_.empty()) std::exchange(buried_, {});
}

}  // namespace engine
