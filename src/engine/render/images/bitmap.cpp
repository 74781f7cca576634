/*
 * Moves pictures between encoded bytes and RGBA pixels in memory, and crops and flips them.
 * Decoding wraps the bytes in an SDL stream, lets SDL_image load a surface, and has `ToBitmap`
 * copy that into a bitmap of its own. Input that cannot be decoded gives nullopt, while a failure
 * to encode throws.
 */
#include "engine/render/images/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives null for empty
// input.
Stream Reading(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

/// A stream that can only append to `bytes`.
Stream Writing(std::string& bytes) {
  Stream stream(SDL_AllocRW(), SDL_RWclose);
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes: 3 objects of 4 bytes append 12 and return 3.
    return count;
  };
  // `SDL_RWclose` leaves it to this callback to free the stream itself.
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

/// Takes over what a loader returned.
std::optional<Bitmap> ToBitmap(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    // A surface's rows may be padded, so each is found by the pitch and copied alone.
    const auto* row = static_cast<const char*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
    std::copy_n(reinterpret_cast<const Color32*>(row), rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace

// A negative side becomes 0: (-3, 5) is kept as (0, 5), with no pixels. The area is worked out in
// `size_t`, where a large one does not overflow int.
Bitmap::Bitmap(Vec2Int size, Color32 fill)
    : size_(glm::max(size, 0)), pixels_(std::size_t(size_.x) * size_.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Reading(bytes);
  if (!stream) return std::nullopt;
  // The tests put the stream back where it was, so the next test or the loader starts at the first
  // byte.
  if (IMG_isPNG(stream.get())) return ToBitmap(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return ToBitmap(IMG_LoadJPG_RW(stream.get()));
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document) {
  const Stream stream = Reading(document);
  return stream ? ToBitmap(IMG_LoadSVG_RW(stream.get())) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
  if (IsEmpty()) throw std::runtime_error("An empty picture cannot be written as PNG");
  // The surface borrows our pixels and does not free them. The cast is there because SDL takes a
  // mutable pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Data()), size_.x, size_.y, 32,
                                                           size_.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  // The 0 leaves closing to the `Stream`, which would otherwise close it a second time.
  if (!surface || IMG_SavePNG_RW(surface.get(), Writing(bytes).get(), 0) != 0) {
    throw std::runtime_error(std::string("Cannot write a PNG: ") + SDL_GetError());
  }
  return bytes;
}

// What lies outside the bitmap keeps the fill of a new one. Cropping 3x3 at (-1, 2) from 4x4 gives
// first (0, 2) and end (2, 4), so two pixels of rows 2 and 3 land at (1, 0) and (1, 1).
Bitmap Bitmap::Crop(Vec2Int topLeft, Vec2Int size) const {
  Bitmap area(size);
  const Vec2Int first = glm::max(topLeft, 0);
  const Vec2Int end = glm::min(topLeft + size, size_);
  for (int y = first.y; y < end.y && first.x < end.x; ++y) {
    std::copy_n(&At(first.x, y), end.x - first.x, &area.At(first.x - topLeft.x, y - topLeft.y));
  }
  return area;
}

void Bitmap::FlipRows() {
  // Half the height is enough: of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < size_.y / 2 && !IsEmpty(); ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + size_.x, &At(0, size_.y - 1 - y));
  }
}

}  // namespace engine
