/*
 * Places the shown characters of a shaped text in a box: finds the scale, picks the lines, cuts
 * what overflows and aligns the rest. `Arrange` empties the layout, then a `Typesetter` settles
 * scale, room and line breaks in its constructor and does the placing in `Fill`. Lines are
 * measured at the full font size in a box enlarged by 1 / scale, and multiplied by the scale only
 * when placed. y grows upwards. The caret queries need an earlier `Arrange`, since they read the
 * last line.
 */
#include "engine/text/layout/text_layout.h"

namespace engine {
namespace {

// Each round halves the range, so eight narrow sizes from 16 to 48 down to 0.125.
constexpr int kShrinkRounds = 8;

/// The room in a box, for text that is measured at its full size and drawn at `scale` of it.
Vec2 RoomIn(const Rect& box, float scale) {
  const auto side = [scale](float length) { return length > 0 ? length / scale : LineBreaker::kUnbounded; };
  return {side(box.width), side(box.height)};
}

bool Fits(const ShapedText& text, const TextFormat& format, Vec2 room) {
  const auto extent = LineBreaker(text, format, room.x).Measure();
  return !extent.splitsWord && glm::all(glm::lessThanEqual(extent.size, room + LineBreaker::kSlack));
}

float ScaleToFit(const ShapedText& text, const TextFormat& format, const Rect& box) {
  if (!format.shrinkToFit || format.fontSize <= 0 || Fits(text, format, RoomIn(box, 1))) return 1;
  // Never above 1, so a large `minFontSize` does not enlarge the text, and never 0, by which
  // `RoomIn` would divide.
  float fitting = std::clamp(format.minFontSize / format.fontSize, 0.01F, 1.0F);
  float tooLarge = 1;
  for (int round = 0; round < kShrinkRounds; ++round) {
    // For sizes 48 and 16 the first try is 2/3, and if that fits the next is 5/6. The minimum
    // itself is not tried: it is the answer when no larger try fits.
    const float scale = (fitting + tooLarge) / 2;
    (Fits(text, format, RoomIn(box, scale)) ? fitting : tooLarge) = scale;
  }
  return fitting;
}

/// The share of the spare room that lies to the left of the text, and above it.
Vec2 SharesOf(TextAlignment alignment) { return Vec2(int(alignment) % 3, int(alignment) / 3) / 2.0F; }

}  // namespace

/// Fills a layout: chooses the lines that show, then places their characters.
class TextLayout::Typesetter {
 public:
  Typesetter(const ShapedText& text, const TextFormat& format, const Rect& box)
      : text_(text),
        format_(format),
        box_(box),
        scale_(ScaleToFit(text, format, box)),
        room_(RoomIn(box, scale_)),
        breaker_(text, format, room_.x) {}

  void Fill(TextLayout& layout) const {
    const TextLine last = LastShownLine();
    const Vec2 shares = SharesOf(format_.alignment);
    const float height = last.Bottom() * scale_;
    // With 100 of height, 40 of text and a share of 0.5, the text starts 30 below the top edge.
    const float top = box_.Max().y - (box_.height - height) * shares.y;
    float width = 0;
    for (TextLine line = breaker_.First();; line = *breaker_.After(line)) {
      const bool isLast = line.first == last.first;
      width = std::max(width, Place(isLast ? last : line, isLast && IsCutAt(last), top, layout));
      if (isLast) break;
    }
    // On earlier lines the place behind the last character belongs to the next line; only the last
    // line has a caret position of its own there.
    layout.lines_.back().lastCaret = int(layout.characters_.size());
    layout.fontSize_ = format_.fontSize * scale_;
    layout.bounds_ = {LeftOf(width), top - height, width, height};
  }

 private:
  bool IsTooWide(const TextLine& line) const { return line.width > room_.x + LineBreaker::kSlack; }
  bool IsCutAt(const TextLine& last) const {
    return format_.overflow != TextOverflow::Overflow && (last.end < text_.rich.Count() || IsTooWide(last));
  }
  float LeftOf(float width) const { return box_.x + (box_.width - width) * SharesOf(format_.alignment).x; }
  float EllipsisWidth() const {
    return format_.overflow == TextOverflow::Ellipsis ? text_.ellipsis.advance * format_.fontSize : 0;
  }

  TextLine LastShownLine() const {
    const bool cuts = format_.overflow != TextOverflow::Overflow;
    TextLine line = breaker_.First();
    while (const auto next = breaker_.After(line)) {
      if (cuts && (IsTooWide(line) || next->Bottom() > room_.y + LineBreaker::kSlack)) break;
      line = *next;
    }
    return line;
  }

  /// As much of the line as leaves room for the ellipsis, which counts towards its width.
  TextLine Shortened(TextLine line) const {
    // The line starts out empty and grows, so if nothing fits, at most the ellipsis is left.
    const int end = std::exchange(line.end, line.first);
    float pen = EllipsisWidth();
    for (int i = line.first; i < end && (pen += breaker_.StepOf(i)) <= room_.x + LineBreaker::kSlack; ++i) {
      // A blank moves the end only once a letter after it fits, so no gap comes before the
      // ellipsis.
      if (!IsBlank(text_.rich.characters[i])) line.end = i + 1;
    }
    line.width = breaker_.WidthOf(line.first, line.end) + EllipsisWidth();
    return line;
  }

  /// Returns the width that the line takes.
  float Place(TextLine line, bool isCut, float top, TextLayout& layout) const {
    if (isCut) line = Shortened(line);
    const Vec2 start(LeftOf(line.width * scale_), top - line.depth * scale_);
    Vec2 pen = start;
    for (int i = line.first; i < line.end; ++i) {
      const float step = breaker_.StepOf(i) * scale_;
      // The line itself is added below, so until then the count is its index.
      layout.characters_.push_back({pen, step, breaker_.SizeOf(i) * scale_, layout.LineCount()});
      pen.x += step;
    }
    if (isCut && format_.overflow == TextOverflow::Ellipsis) {
      layout.ellipsis_ = {pen, EllipsisWidth() * scale_, format_.fontSize * scale_, layout.LineCount()};
    }
    const Rect box =
        Rect::FromCorners(start - Vec2(0, line.descent * scale_), pen + Vec2(0, line.ascent * scale_));
    layout.lines_.push_back({line.first, line.end - 1, box});
    return line.width * scale_;
  }

  const ShapedText& text_;
  const TextFormat& format_;
  Rect box_;
  // Initialised in this order: `room_` needs the scale, and `breaker_` the room.
  float scale_;
  Vec2 room_;
  LineBreaker breaker_;
};

void TextLayout::Arrange(const ShapedText& text, const TextFormat& format, const Rect& box) {
  characters_.clear();
  lines_.clear();
  ellipsis_.reset();
  Typesetter(text, format, box).Fill(*this);
}

Rect TextLayout::CharacterBox(int character) const {
  const PlacedCharacter& placed = characters_.at(character);
  const Rect& line = lines_[placed.line].box;
  return {placed.pen.x, line.y, placed.step, line.height};
}

int TextLayout::CharacterAt(Vec2 point) const {
  for (int i = 0; i < std::ssize(characters_); ++i) {
    if (CharacterBox(i).Contains(point)) return i;
  }
  return -1;
}

Rect TextLayout::CaretBefore(int character) const {
  character = std::max(character, 0);
  const bool isAtEnd = character >= std::ssize(characters_);
  const Rect box = isAtEnd ? lines_.back().box : CharacterBox(character);
  return {isAtEnd ? box.Max().x : box.x, box.y, 0, box.height};
}

int TextLayout::CaretAt(Vec2 point) const {
  // Lines run downwards, so the first whose bottom is not above the point is taken. The search
  // leaves out the last line, which then serves points below them all.
  const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                 [point](const PlacedLine& candidate) { return point.y >= candidate.box.y; });
  // Steps past each character whose middle is left of the point: with three characters 10 wide
  // from 0, x = 17 gives 2.
  int caret = line->first;
  while (caret < line->lastCaret && point.x > CharacterBox(caret).Center().x) ++caret;
  return caret;
}

}  // namespace engine
