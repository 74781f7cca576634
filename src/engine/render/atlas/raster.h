#pragma once

#include <atomic>
#include <mutex>

#include "engine/render/images/artwork.h"

namespace engine {

/// One artwork at one size, ready for the atlas: premultiplied, inside a ring of repeated edge pixels so that
/// filtering never reaches a neighbour.
class Raster {
 public:
  static constexpr int kPadding = 1;

  Raster(std::shared_ptr<const Artwork> artwork, Vec2Int size) : artwork_(std::move(artwork)), size_(size) {}

  /// Makes the pixels, or waits for the thread that is making them.
  void Finish();
  bool IsFinished() const { return finished_; }

  /// Only when finished.
  const Bitmap& Padded() const { return padded_; }
  Vec2Int Size() const { return size_; }

 private:
  std::shared_ptr<const Artwork> artwork_;
  Vec2Int size_;
  Bitmap padded_;
  std::mutex mutex_;
  std::atomic<bool> finished_ = false;
};

}  // namespace engine
