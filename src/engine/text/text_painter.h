#pragma once

#include <optional>
#include <span>

#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/text/character_pose.h"

namespace engine {

class Artwork;
class DrawList;
class Font;
class TextLayout;
class TextStyle;
struct PlacedCharacter;
struct ShapedGlyph;
struct ShapedText;

/// Turns a laid-out text into quads, coat by coat: all shadows, all outlines, then the letters, so that no
/// outline covers a neighbour.
class TextPainter {
 public:
  DrawList& list;
  const Font& font;
  const ShapedText& text;
  const TextLayout& layout;
  /// Only the characters that have a pose are drawn.
  std::span<const CharacterPose> poses;
  Color tint;

  void Paint(Ref<TextStyle> style) const;

 private:
  /// Lengths are in ems.
  struct Coat {
    /// None is each character's own.
    std::optional<Color> color;
    float spread = 0;
    Vec2 offset;
  };

  Color ColorOf(int character, const Coat& coat) const;
  bool IsUnderlinedOn(int line, int character) const;
  void PaintCoat(const Coat& coat) const;
  void PaintGlyph(const ShapedGlyph& glyph, const PlacedCharacter& place, const Coat& coat) const;
  void PaintUnderline(int character, const Coat& coat) const;
  void PaintSprite(int character) const;
  void AddQuad(const Artwork* artwork, const Rect& ems, float slant, const PlacedCharacter& place,
               const CharacterPose& pose, Color color) const;
};

}  // namespace engine
