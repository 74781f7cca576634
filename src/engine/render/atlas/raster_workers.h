#pragma once

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "engine/render/atlas/raster.h"

namespace engine {

/// Threads that finish rasters off the frame. A raster that nobody holds any more is skipped.
class RasterWorkers {
 public:
  /// An urgent raster goes before all that wait.
  void Add(std::weak_ptr<Raster> raster, bool urgent);

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::weak_ptr<Raster>> waiting_;
  std::vector<std::jthread> threads_;  // Last, so that they stop before the rest goes.
};

}  // namespace engine
