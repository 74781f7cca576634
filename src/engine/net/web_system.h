#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"

namespace engine {

class WebRequest;

/// Keeps the requests in flight, and ends each at the start of the first frame that knows its outcome.
class WebSystem : public System {
 public:
  void Watch(std::shared_ptr<WebRequest> request);

 private:
  void BeginFrame() override;

  struct Entry {
    std::shared_ptr<WebRequest> request;
    int sentInFrame;
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
