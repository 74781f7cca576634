/*
 * Holds shared ownership of sent requests and polls them each frame until they are done.
 */
#include "engine/net/web_system.h"

#include <utility>

#include "engine/net/web_request.h"
#include "engine/scene/time.h"

namespace engine {

void WebSystem::Watch(std::shared_ptr<WebRequest> request) {
  entries_.push_back({std::move(request), Time::FrameCount()});
}

void WebSystem::BeginFrame() {
  // By index, because a handler may send more.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // A request sent by a handler joins this loop but is skipped until the next frame.
    if (entries_[i].sentInFrame != Time::FrameCount()) entries_[i].request->Poll();
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.request->IsDone(); });
}

}  // namespace engine
