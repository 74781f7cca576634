#include "services/service.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace services {

using engine::Time;

void Service::Later(engine::Callback<> work, double seconds) {
  posted_.push_back({std::move(work), Time::FrameCount(), Time::UnscaledNow() + seconds});
}

void Service::BeginFrame() {
  const auto isDue = [](const Posted& posted) {
    return posted.frame < Time::FrameCount() && Time::Reached(Time::UnscaledNow(), posted.deadline);
  };
  std::vector<Posted> due;
  std::ranges::copy_if(posted_, std::back_inserter(due), isDue);
  std::erase_if(posted_, isDue);
  for (const Posted& posted : due) posted.work();
}

}  // namespace services
