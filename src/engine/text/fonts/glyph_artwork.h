#pragma once

#include <memory>

#include "engine/render/images/artwork.h"
#include "engine/text/fonts/font_face.h"

namespace engine {

/// One glyph at one thickness, in white. A fill and its outline are two of these, so both take any colour.
class GlyphArtwork final : public Artwork {
 public:
  static constexpr float kUnitsPerEm = 64;

  /// `ink` is the glyph's own box, which `spread` widens.
  GlyphArtwork(std::shared_ptr<const FontFace> face, GlyphId glyph, const Rect& ink, float spread);

  /// What the artwork covers, in ems from the pen.
  const Rect& Area() const { return area_; }

  Bitmap Rasterise(Vec2Int pixels) const override { return face_->Rasterise(glyph_, spread_, area_, pixels); }

 private:
  std::shared_ptr<const FontFace> face_;
  GlyphId glyph_;
  float spread_;
  Rect area_;
};

}  // namespace engine
