#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/images/bitmap.h"

namespace engine {

/// Something that can be turned into pixels: a drawing, a glyph, a photograph. The draw list names artworks,
/// and the atlas rasterises each only when a picture is really drawn, at the size that it has there. All
/// kinds share the atlas, so they batch together.
///
/// An artwork never changes, and is always made with `std::make_shared`.
class Artwork : public std::enable_shared_from_this<Artwork> {
 public:
  enum class Kind {
    Pixels,   ///< Has one resolution: `Rasterise` is only asked for `Size()`, on the main thread.
    Outline,  ///< Scalable and quick, like a glyph: rasterised on the main thread, once its size has settled.
    Drawing,  ///< Scalable and slow: rasterised on any thread, while another size stands in for it.
  };

  Artwork(Kind kind, Vec2 size);
  Artwork(const Artwork&) = delete;
  Artwork& operator=(const Artwork&) = delete;
  virtual ~Artwork() = default;

  /// The whole artwork, stretched to fill exactly `pixels`. The atlas repeats the outermost pixels, so a
  /// shape that needs a soft edge leaves itself a clear margin.
  virtual Bitmap Rasterise(Vec2Int pixels) const = 0;

  Kind GetKind() const { return kind_; }

  /// In the artwork's own units.
  Vec2 Size() const { return size_; }

  /// Never 0, and never given out again.
  std::uint32_t Id() const { return id_; }

 private:
  Kind kind_;
  Vec2 size_;
  std::uint32_t id_;
};

/// Pixels that are ready made.
class BitmapArtwork final : public Artwork {
 public:
  explicit BitmapArtwork(Bitmap bitmap) : Artwork(Kind::Pixels, bitmap.Size()), bitmap_(std::move(bitmap)) {}

  /// One white pixel, which is what plain colour is drawn with.
  static const Artwork& White();

  Bitmap Rasterise(Vec2Int) const override { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace engine
