#pragma once

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of text that does not fit its box. The first line is never dropped.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

/// How a text is set in its box. A box without width or without height sets no limit that way.
struct TextFormat {
  /// The length of an em.
  float fontSize = 48;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  /// Makes the text smaller, down to `minFontSize`, until it fits with every word whole.
  bool shrinkToFit = false;
  float minFontSize = 16;
  /// A factor of the font's own distance between lines.
  float lineSpacing = 1;
  /// In ems.
  float letterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
