#include "engine/text/fonts/glyph_artwork.h"

namespace engine {
namespace {

/// A clear pixel all round, down to the smallest text that can be read.
constexpr float kMargin = 0.09F;

Rect AreaAround(const Rect& ink, float spread) {
  return Rect::FromCorners(ink.Min() - spread - kMargin, ink.Max() + spread + kMargin);
}

}  // namespace

GlyphArtwork::GlyphArtwork(std::shared_ptr<const FontFace> face, GlyphId glyph, const Rect& ink, float spread)
    : Artwork(Kind::Outline, AreaAround(ink, spread).Size() * kUnitsPerEm),
      face_(std::move(face)),
      glyph_(glyph),
      spread_(spread),
      area_(AreaAround(ink, spread)) {}

}  // namespace engine
