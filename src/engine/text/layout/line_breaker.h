#pragma once

#include <limits>

#include "engine/text/layout/shaped_text.h"
#include "engine/text/layout/text_format.h"

namespace engine {

/// The characters from `first` up to `end`, with the blanks that the line was broken at.
struct TextLine {
  int first = 0;
  int end = 0;
  /// Without the blanks at its end.
  float width = 0;
  /// From the top of the first line down to this one's baseline.
  float depth = 0;
  float ascent = 0;
  float descent = 0;
  bool splitsWord = false;

  float Bottom() const { return depth + descent; }
};

/// Breaks a text into lines, at the format's full font size. It allocates nothing.
class LineBreaker {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  /// A text fits a box that was sized for it, whatever the rounding on the way.
  static constexpr float kSlack = 0.01F;

  struct Extent {
    Vec2 size;
    bool splitsWord = false;
  };

  LineBreaker(const ShapedText& text, const TextFormat& format, float width);

  /// The first line, and the one after a line. Even an empty text has one, and so has the end of a text that
  /// ends in a line break.
  TextLine First() const;
  std::optional<TextLine> After(const TextLine& line) const;

  Extent Measure() const;

  float SizeOf(int character) const { return text_.rich.styles[character].size.Resolve(format_.fontSize); }
  /// From a character's pen position to the next one's.
  float StepOf(int character) const;
  /// The width of the characters from `first` up to `end`, without the blanks at their end.
  float WidthOf(int first, int end) const;

 private:
  TextLine From(int first) const;
  TextLine Between(int first, int end, bool splitsWord = false) const;
  bool MayBreakAfter(int character) const;
  float InkWidthOf(int character) const { return text_.advances[character] * SizeOf(character); }

  const ShapedText& text_;
  const TextFormat& format_;
  float width_;
};

}  // namespace engine
