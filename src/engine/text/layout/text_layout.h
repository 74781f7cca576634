#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text/layout/line_breaker.h"

namespace engine {

struct PlacedCharacter {
  /// On the baseline.
  Vec2 pen;
  /// To the next character's pen.
  float step = 0;
  /// The length of its em.
  float size = 0;
  int line = 0;
};

/// Where each character of a text lies in a box, in the box's own space.
class TextLayout {
 public:
  void Arrange(const ShapedText& text, const TextFormat& format, const Rect& box);

  /// From the first character on; those that overflow has cut are missing.
  std::span<const PlacedCharacter> Characters() const { return characters_; }
  /// What stands for the characters that were cut, if anything.
  const std::optional<PlacedCharacter>& Ellipsis() const { return ellipsis_; }
  int LineCount() const { return int(lines_.size()); }
  /// Less than the format's when the text has shrunk to fit.
  float FontSize() const { return fontSize_; }
  /// The box around all lines.
  const Rect& Bounds() const { return bounds_; }

  /// As wide as the character and as high as its line; `character` is an index into `Characters`.
  Rect CharacterBox(int character) const;
  /// The character whose box holds the point, or -1.
  int CharacterAt(Vec2 point) const;

  /// The upright line, of no width, in front of a character; past the last one, behind that.
  Rect CaretBefore(int character) const;
  /// The caret position nearest to a point, from 0 to the number of characters.
  int CaretAt(Vec2 point) const;

 private:
  struct PlacedLine {
    int first = 0;
    /// The last position that puts the caret on this line.
    int lastCaret = 0;
    /// Up to the pen's place behind the last character.
    Rect box;
  };

  class Typesetter;

  std::vector<PlacedCharacter> characters_;
  std::vector<PlacedLine> lines_;
  std::optional<PlacedCharacter> ellipsis_;
  float fontSize_ = 0;
  Rect bounds_;
};

}  // namespace engine
