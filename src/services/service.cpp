#include "services/service.h"

#include "engine/scene/time.h"
#include "engine/ui/events/player_action.h"

namespace services {

using engine::Time;

// An answer goes on with the asking of the request: what it opens for a player's tap was asked for.
void Service::Later(engine::Callback<> work, double seconds) {
  posted_.push_back(
      {engine::PlayerAction::Carry(std::move(work)), Time::FrameCount(), Time::UnscaledNow() + seconds});
}

void Service::Every(double seconds, engine::Callback<> work) {
  posted_.push_back({std::move(work), Time::FrameCount(), Time::UnscaledNow(), seconds});
}

void Service::BeginFrame() {
  const auto isDue = [](const Posted& posted) {
    return posted.frame < Time::FrameCount() && Time::Reached(Time::UnscaledNow(), posted.deadline);
  };
  for (Posted& posted : posted_) {
    if (!isDue(posted)) continue;
    due_.push_back(posted.work);
    if (posted.interval) posted.deadline = Time::UnscaledNow() + *posted.interval;
  }
  std::erase_if(posted_, isDue);
  for (const auto& work : due_) work();
  due_.clear();
}

}  // namespace services
