#pragma once

#include <atomic>
#include <mutex>

#include "engine/render/images/artwork.h"
#include "engine/render/images/packed_pixels.h"

namespace engine {

/// One artwork at one size, ready for the atlas: premultiplied, inside a ring of repeated edge pixels so that
/// filtering never reaches a neighbour. It keeps its artwork, so that pixels it has dropped can be made
/// again. A plain one is only the artwork's own pixels, for a texture of its own.
class Raster {
 public:
  static constexpr int kPadding = 1;
  enum class Form { ForAtlas, Plain };

  Raster(std::shared_ptr<const Artwork> artwork, Vec2Int size, Form form = Form::ForAtlas);

  /// Makes the pixels, or waits for the thread that is making them. Pixels made ahead of their first
  /// showing may be kept packed until they are asked for, as they can wait for long.
  void Finish(bool pack = false);
  bool IsFinished() const { return finished_; }

  /// Only when finished, on one thread. Pixels that were dropped are made again, on this thread. A plain
  /// raster's are not padded.
  const Bitmap& Padded();
  /// Frees the pixels once a texture holds their only needed copy; it stays finished. Only when finished.
  void DropPixels();
  /// Gives back pixels that were dropped, as read from a texture.
  void RestorePixels(Bitmap padded);
  const Artwork& Art() const { return *artwork_; }
  Vec2Int Size() const { return size_; }
  Vec2Int PaddedSize() const { return size_ + 2 * kPadding; }
  /// Never the same for two rasters, so that a picture can tell which one it was painted with.
  std::uint64_t Serial() const { return serial_; }
  /// Whether all its pixels are opaque, so that it hides what lies under it. Only when finished.
  bool IsOpaque() const { return isOpaque_; }

 private:
  void Make();

  std::shared_ptr<const Artwork> artwork_;
  Vec2Int size_;
  Form form_;
  std::uint64_t serial_;
  Bitmap padded_;
  PackedPixels packed_;
  bool dropped_ = false;
  bool isOpaque_ = false;
  std::mutex mutex_;
  std::atomic<bool> finished_ = false;
};

}  // namespace engine
