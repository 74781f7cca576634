#include "engine/text/fonts/font.h"

#include <cmath>

#include "engine/assets/content_index.h"
#include "engine/text/fonts/glyph_artwork.h"

namespace engine {
namespace {

/// Spreads are rounded, so that one that is animated does not make artworks without end.
constexpr float kSpreadStep = 1.0F / 256;

}  // namespace

std::unique_ptr<Asset> Font::Import(const ContentFile& file) {
  return std::make_unique<Font>(file.ReadBytes());
}

const GlyphArtwork* Font::ArtworkOf(GlyphId glyph, float spread) const {
  const auto steps = std::uint32_t(std::lround(Clamp01(spread) / kSpreadStep));
  const auto [entry, isNew] = artworks_.try_emplace(std::uint64_t(steps) << 32 | glyph);
  if (isNew) {
    const Rect ink = face_->Bounds(glyph);
    if (ink.width > 0) entry->second = std::make_shared<GlyphArtwork>(face_, glyph, ink, steps * kSpreadStep);
  }
  return entry->second.get();
}

}  // namespace engine
