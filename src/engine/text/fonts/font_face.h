#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.h"

namespace engine {

class Bitmap;

using GlyphId = std::uint32_t;

struct ShapedGlyph {
  GlyphId id = 0;
  /// The index of the character that it shows.
  int character = 0;
  Vec2 offset;
  float advance = 0;
};

/// A TrueType or OpenType file, opened. All lengths are in ems, from the pen's place on the baseline.
class FontFace {
 public:
  /// Throws when the bytes are not a scalable font.
  explicit FontFace(std::string bytes);
  ~FontFace();

  /// A line reaches this far above and below its baseline; both are positive.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }

  bool HasCharacter(char32_t character) const;

  /// Kerned, from left to right. There are no ligatures, so that each letter can be revealed by itself.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  /// The box around a glyph's ink; empty for a blank.
  Rect Bounds(GlyphId glyph) const;

  /// The glyph in white, grown all round by `spread`, with `area` stretched over the pixels.
  Bitmap Rasterise(GlyphId glyph, float spread, const Rect& area, Vec2Int pixels) const;

 private:
  struct Libraries;

  std::string bytes_;
  std::unique_ptr<Libraries> libraries_;
  float emsPerUnit_ = 0;
  float ascent_ = 0;
  float descent_ = 0;
};

}  // namespace engine
