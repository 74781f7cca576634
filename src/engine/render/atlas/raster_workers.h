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
  /// An urgent raster goes before all that wait. The others are made ahead of their showing, and packed.
  void Add(std::weak_ptr<Raster> raster, bool urgent);

 private:
  struct Job {
    std::weak_ptr<Raster> raster;
    bool isAhead;
  };

  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<Job> waiting_;
  std::vector<std::jthread> threads_;  // Last, so that they stop before the rest goes.
};

}  // namespace engine
