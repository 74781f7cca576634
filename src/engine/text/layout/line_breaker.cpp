#include "engine/text/layout/line_breaker.h"

namespace engine {

LineBreaker::LineBreaker(const ShapedText& text, const TextFormat& format, float width)
    : text_(text), format_(format), width_(format.wrap && width > 0 ? width + kSlack : kUnbounded) {}

TextLine LineBreaker::First() const {
  TextLine line = From(0);
  line.depth = line.ascent;
  return line;
}

std::optional<TextLine> LineBreaker::After(const TextLine& line) const {
  const bool endsInBreak = line.end > line.first && text_.rich.characters[line.end - 1] == U'\n';
  if (line.end == text_.rich.Count() && !endsInBreak) return std::nullopt;
  TextLine next = From(line.end);
  next.depth = line.depth + (line.descent + next.ascent) * format_.lineSpacing;
  return next;
}

LineBreaker::Extent LineBreaker::Measure() const {
  Extent extent;
  for (std::optional line = First(); line; line = After(*line)) {
    extent.size = {std::max(extent.size.x, line->width), line->Bottom()};
    extent.splitsWord |= line->splitsWord;
  }
  return extent;
}

float LineBreaker::StepOf(int character) const {
  const float advance = text_.advances[character];
  return advance > 0 ? (advance + format_.letterSpacing) * SizeOf(character) : 0;
}

float LineBreaker::WidthOf(int first, int end) const {
  float pen = 0;
  float width = 0;
  for (int i = first; i < end; ++i) {
    if (!IsBlank(text_.rich.characters[i])) width = pen + InkWidthOf(i);
    pen += StepOf(i);
  }
  return width;
}

TextLine LineBreaker::From(int first) const {
  float pen = 0;
  int lastBreak = first;
  for (int i = first; i < text_.rich.Count(); ++i) {
    const char32_t character = text_.rich.characters[i];
    if (character == U'\n') return Between(first, i + 1);
    if (i > first && !IsBlank(character) && pen + InkWidthOf(i) > width_) {
      return lastBreak > first ? Between(first, lastBreak) : Between(first, i, true);
    }
    pen += StepOf(i);
    if (MayBreakAfter(i)) lastBreak = i + 1;
  }
  return Between(first, text_.rich.Count());
}

TextLine LineBreaker::Between(int first, int end, bool splitsWord) const {
  float size = first == end ? format_.fontSize : 0;
  for (int i = first; i < end; ++i) size = std::max(size, SizeOf(i));
  return {first, end, WidthOf(first, end), 0, text_.ascent * size, text_.descent * size, splitsWord};
}

/// A hyphen after a blank is a minus sign, which stays with its number.
bool LineBreaker::MayBreakAfter(int character) const {
  const std::u32string& characters = text_.rich.characters;
  if (characters[character] == U'-') return character > 0 && !IsBlank(characters[character - 1]);
  return IsBlank(characters[character]);
}

}  // namespace engine
