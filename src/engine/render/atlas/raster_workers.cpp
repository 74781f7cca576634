/*
 * Finishes rasters on up to three threads, which share one deque of jobs under a mutex.
 */
#include "engine/render/atlas/raster_workers.h"

namespace engine {

void RasterWorkers::Add(std::weak_ptr<Raster> raster, bool urgent) {
  // Half the hardware threads, from 1 to 3: 8 give 3, and an unknown count, reported as 0, still
  // gives 1.
  static const std::size_t kThreads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
  if (threads_.size() < kThreads) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  const std::lock_guard lock(mutex_);
  // Of two urgent jobs that wait, the later goes first.
  waiting_.insert(urgent ? waiting_.begin() : waiting_.end(), Job{std::move(raster), !urgent});
  added_.notify_one();
}

void RasterWorkers::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::shared_ptr<Raster> raster = waiting_.front().raster.lock();
    const bool isAhead = waiting_.front().isAhead;
    waiting_.pop_front();
    // Unlocked, so that jobs can be added or taken meanwhile.
    lock.unlock();
    if (raster) raster->Finish(isAhead);
    lock.lock();
  }
}

}  // namespace engine
