/*
 * Draws a laid-out text as quads, back to front. `Paint` sends each coat through `PaintCoat`,
 * which goes over the glyphs, the ellipsis and the underlines, and adds the inline pictures last.
 * Shapes stay in ems until `AddQuad`, where all of them end up, multiplies them by the character's
 * size and applies its pose and the tint. There must be no more poses than placed characters,
 * since both are read by the same index.
 */
#include "engine/text/text_painter.h"

#include "engine/render/sprites/sprite.h"
#include "engine/text/fonts/font.h"
#include "engine/text/fonts/glyph_artwork.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {
namespace {

// Sideways shift for each unit of height above the letter's middle, so the part below it leans the
// other way.
constexpr float kItalicSlant = 0.2F;
/// Half as high as a capital, in ems.
constexpr float kLetterMiddle = 0.35F;
constexpr float kUnderlineBottom = -0.18F;
constexpr float kUnderlineTop = -0.11F;

Rect Shifted(const Rect& area, Vec2 offset) {
  return {area.x + offset.x, area.y + offset.y, area.width, area.height};
}

}  // namespace

void TextPainter::Paint(Ref<TextStyle> style) const {
  // The ellipsis borrows the last pose and its style, so there must be one.
  if (poses.empty()) return;
  if (style && style->shadowColor.a > 0)
    PaintCoat({style->shadowColor, style->outlineWidth, style->shadowOffset});
  if (style && style->outlineWidth > 0) PaintCoat({style->outlineColor, style->outlineWidth});
  PaintCoat({});
  for (int i = 0; i < std::ssize(poses); ++i) {
    if (text.rich.styles[i].sprite) PaintSprite(i);
  }
}

/// What lies under the letters fades faster than they do, or it would show through and muddy them.
Color TextPainter::ColorOf(int character, const Coat& coat) const {
  const Color own = poses[character].color;
  // `AddQuad` multiplies by the tint once more, so its alpha is squared too: with own and tint
  // alpha at 0.5, a coat keeps 0.0625 of its alpha.
  return coat.color ? coat.color->WithAlpha(coat.color->a * own.a * own.a * tint.a) : own;
}

void TextPainter::PaintCoat(const Coat& coat) const {
  const auto places = layout.Characters();
  for (const ShapedGlyph& glyph : text.glyphs) {
    // Stops rather than skips, which relies on glyphs in rising order of their characters.
    if (glyph.character >= std::ssize(poses)) break;
    PaintGlyph(glyph, places[glyph.character], coat);
  }
  // The ellipsis waits until every placed character has a pose.
  if (layout.Ellipsis() && poses.size() == places.size()) {
    PaintGlyph({text.ellipsis.id, int(poses.size()) - 1}, *layout.Ellipsis(), coat);
  }
  for (int i = 0; i < std::ssize(poses); ++i) {
    if (text.rich.styles[i].underline) PaintUnderline(i, coat);
  }
}

void TextPainter::PaintGlyph(const ShapedGlyph& glyph, const PlacedCharacter& place, const Coat& coat) const {
  const CharacterStyle& style = text.rich.styles[glyph.character];
  const GlyphArtwork* artwork =
      font.ArtworkOf(glyph.id, coat.spread + (style.bold ? ShapedText::kBoldSpread : 0));
  if (!artwork) return;
  const CharacterPose& pose = poses[glyph.character];
  AddQuad(artwork, Shifted(artwork->Area(), glyph.offset + coat.offset), style.italic ? kItalicSlant : 0,
          place, pose, ColorOf(glyph.character, coat));
}

bool TextPainter::IsUnderlinedOn(int line, int character) const {
  return character >= 0 && character < std::ssize(poses) && text.rich.styles[character].underline &&
         layout.Characters()[character].line == line;
}

void TextPainter::PaintUnderline(int character, const Coat& coat) const {
  const PlacedCharacter& place = layout.Characters()[character];
  // Only the outer ends of a run grow by the spread, so neighbouring bars meet without
  // overlapping.
  const bool isFirst = !IsUnderlinedOn(place.line, character - 1);
  const bool isLast = !IsUnderlinedOn(place.line, character + 1);
  // The size is a divisor below, and a run does not end in a bar under a blank.
  if (place.size <= 0 || (isLast && IsBlank(text.rich.characters[character]))) return;
  const Rect bar =
      Rect::FromCorners(Vec2(0, kUnderlineBottom) - Vec2(isFirst, 1) * coat.spread,
                        Vec2(place.step / place.size, kUnderlineTop) + Vec2(isLast, 1) * coat.spread);
  AddQuad(nullptr, Shifted(bar, coat.offset), 0, place, poses[character], ColorOf(character, coat));
}

void TextPainter::PaintSprite(int character) const {
  const Sprite& sprite = *text.rich.styles[character].sprite;
  const CharacterPose& pose = poses[character];
  AddQuad(sprite.Art(), ShapedText::SpriteArea(sprite), 0, layout.Characters()[character], pose,
          Color::White().WithAlpha(pose.color.a));
}

/// The pose has no say in how finely the artwork is rasterised, so an effect does not fill the atlas.
void TextPainter::AddQuad(const Artwork* artwork, const Rect& ems, float slant, const PlacedCharacter& place,
                          const CharacterPose& pose, Color color) const {
  static const Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const float turn = glm::radians(pose.angle);
  const Vec2 right(std::cos(turn), std::sin(turn));
  const Vec2 up = Vec2(-right.y, right.x) + right * slant;
  // Turning and scaling go about this point, in the middle of the step and a little above the
  // baseline; the pose's offset is in ems, so it grows with the text.
  const Vec2 middle(place.step / 2, kLetterMiddle * place.size);
  const Vec2 origin = place.pen + middle + pose.offset * place.size;
  const Color32 shade = Color32::From(color * tint);

  std::array<Vertex, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 reach = ((ems.Min() + ems.Size() * kCorners[i]) * place.size - middle) * pose.scale;
    quad[i] = {Vec3(origin + right * reach.x + up * reach.y, 0), kCorners[i], shade};
  }
  list.AddQuads(artwork, artwork ? ems.Size() * place.size / artwork->Size() : Vec2(1), quad);
}

}  // namespace engine
