/*
 * Numbers artworks from 1 upwards, on whichever thread makes them, and holds the shared white
 * pixel.
 */
#include "engine/render/images/artwork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint32_t> lastId;

}  // namespace

Artwork::Artwork(Kind kind, Vec2 size) : kind_(kind), size_(size), id_(++lastId) {}

const Artwork& BitmapArtwork::White() {
  // Never released, so weak pointers to it do not expire.
  static const auto white = std::make_shared<BitmapArtwork>(Bitmap({1, 1}, {255, 255, 255, 255}));
  return *white;
}

}  // namespace engine
