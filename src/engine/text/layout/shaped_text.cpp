#include "engine/text/layout/shaped_text.h"

#include "engine/render/sprites/sprite.h"
#include "engine/text/fonts/font.h"

namespace engine {
namespace {

constexpr float kTabWidth = 1.2F;
constexpr float kSpriteHeight = 1.1F;
constexpr float kSpriteBottom = -0.2F;
constexpr float kSpriteGap = 0.06F;

bool IsControl(char32_t character) { return character < U' '; }

}  // namespace

bool IsBlank(char32_t character) {
  return character == U' ' || character == U'\u200B' || IsControl(character);
}

Rect ShapedText::SpriteArea(const Sprite& sprite) {
  return {kSpriteGap, kSpriteBottom, kSpriteHeight * sprite.Size().x / sprite.Size().y, kSpriteHeight};
}

ShapedText::ShapedText(RichText text, const Font& font)
    : rich(std::move(text)),
      advances(rich.characters.size()),
      ellipsis(font.Face().Shape(U"…").front()),
      ascent(font.Face().Ascent()),
      descent(font.Face().Descent()) {
  for (ShapedGlyph glyph : font.Face().Shape(rich.characters)) {
    const char32_t character = rich.characters[glyph.character];
    const CharacterStyle& style = rich.styles[glyph.character];
    float& advance = advances[glyph.character];
    if (style.sprite) {
      advance = SpriteArea(*style.sprite).Max().x + kSpriteGap;
    } else if (IsControl(character)) {
      advance = character == U'\t' ? kTabWidth : 0;
    } else {
      const float spread = style.bold && glyph.advance > 0 ? kBoldSpread : 0;
      glyph.offset.x += advance + spread;
      advance += glyph.advance + 2 * spread;
      if (!IsBlank(character)) glyphs.push_back(glyph);
    }
  }
}

}  // namespace engine
