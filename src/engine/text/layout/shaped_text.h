#pragma once

#include <vector>

#include "engine/text/fonts/font_face.h"
#include "engine/text/layout/rich_text.h"

namespace engine {

class Font;

/// A text with its glyphs chosen and measured, in ems: the part of the work that no box or size changes.
struct ShapedText {
  /// How much a bold letter grows all round.
  static constexpr float kBoldSpread = 0.02F;

  /// Where an inline picture lies, from the pen.
  static Rect SpriteArea(const Sprite& sprite);

  ShapedText() = default;
  ShapedText(RichText text, const Font& font);

  RichText rich;
  /// Each one's offset is from its character's pen position. Blanks and sprites have none.
  std::vector<ShapedGlyph> glyphs;
  /// One for each character.
  std::vector<float> advances;
  ShapedGlyph ellipsis;
  float ascent = 0;
  float descent = 0;
};

/// Whether a character leaves no ink and may hang over the end of a line.
bool IsBlank(char32_t character);

}  // namespace engine
