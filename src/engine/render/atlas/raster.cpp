/*
 * Makes a raster's pixels once, whichever thread comes first, and makes or unpacks them again on
 * demand. `Finish` guards the making with a mutex, while the methods that follow it take no lock.
 */
#include "engine/render/atlas/raster.h"

namespace engine {
namespace {

void Premultiply(Color32* pixel, const Color32* end) {
  for (; pixel != end; ++pixel) {
    const int alpha = pixel->a;
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    pixel->r = (pixel->r * alpha + 127) / 255;
    pixel->g = (pixel->g * alpha + 127) / 255;
    pixel->b = (pixel->b * alpha + 127) / 255;
  }
}

void RepeatEdges(Bitmap& padded) {
  static_assert(Raster::kPadding == 1);
  const Vec2Int last = padded.Size() - 1;
  for (int y = 1; y < last.y; ++y) {
    padded.At(0, y) = padded.At(1, y);
    padded.At(last.x, y) = padded.At(last.x - 1, y);
  }
  // The rows come after the columns, so that the copied rows bring the corners along.
  std::copy_n(&padded.At(0, 1), padded.Width(), &padded.At(0, 0));
  std::copy_n(&padded.At(0, last.y - 1), padded.Width(), &padded.At(0, last.y));
}

std::atomic<std::uint64_t> lastSerial = 0;

}  // namespace

Raster::Raster(std::shared_ptr<const Artwork> artwork, Vec2Int size, Form form)
    : artwork_(std::move(artwork)), size_(size), form_(form), serial_(++lastSerial) {}

void Raster::Finish(bool pack) {
  if (finished_) return;
  const std::lock_guard lock(mutex_);
  if (finished_) return;
  Make();
  if (pack) packed_ = PackedPixels(std::exchange(padded_, Bitmap()));
  // Set last, since a thread that reads true skips the mutex and must find the pixels complete.
  finished_ = true;
}

const Bitmap& Raster::Padded() {
  if (dropped_) {
    Make();
    dropped_ = false;
  }
  if (!packed_.IsEmpty()) padded_ = std::exchange(packed_, PackedPixels()).Unpack();
  return padded_;
}

void Raster::DropPixels() {
  padded_ = Bitmap();
  packed_ = PackedPixels();
  dropped_ = true;
}

void Raster::RestorePixels(Bitmap padded) {
  padded_ = std::move(padded);
  dropped_ = false;
}

void Raster::Make() {
  if (form_ == Form::Plain) {
    padded_ = artwork_->Rasterise(size_);
    return;
  }
  padded_ = artwork_->Rasterise(size_).Crop(Vec2Int(-kPadding), PaddedSize());
  Color32* const end = padded_.Data() + std::ptrdiff_t{padded_.Width()} * padded_.Height();
  Premultiply(padded_.Data(), end);
  RepeatEdges(padded_);
  // The scan covers the ring too, so the edges must have been repeated before it.
  isOpaque_ = std::all_of(padded_.Data(), end, [](const Color32& pixel) { return pixel.a == 255; });
}

}  // namespace engine
