/*
 * Reads an SVG's size, border and pivot by searching the text of its root tag, and keeps the
 * document as text until pixels are wanted. `SvgRoot::Read` records where the opening tag ends,
 * and `Rasterise` inserts attributes at that offset, so a root must be paired with the very
 * document it was read from.
 */
#include "engine/render/images/svg_artwork.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// The value between the quotes, as a view into `tag`. A space must come before the name, so that
// `width=` is not found inside `stroke-width=`.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  const std::string opening = fmt::format("{}=", name);
  for (auto at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
    const std::string_view quoted = tag.substr(at + opening.size());
    if (kSpaces.find(tag[at - 1]) == kSpaces.npos || quoted.empty()) continue;
    return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
  }
  return std::nullopt;
}

// A missing attribute gives none, but a malformed one throws. Only white space may separate the
// numbers, and text after the last one is ignored: `24px` reads as 24.
template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(std::string_view tag, std::string_view name) {
  std::optional<std::string_view> text = Attribute(tag, name);
  if (!text) return std::nullopt;
  std::array<float, Count> numbers{};
  for (float& number : numbers) {
    // When only spaces are left the search gives `npos`; the minimum then empties the text, and
    // the parse below fails.
    text->remove_prefix(std::min(text->find_first_not_of(kSpaces), text->size()));
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || !std::isfinite(number)) {
      throw std::runtime_error(fmt::format("expected {} number(s) in the attribute {}", Count, name));
    }
    text->remove_prefix(end - text->data());
  }
  return numbers;
}

float Length(std::string_view tag, std::string_view name) {
  const auto length = Numbers<1>(tag, name);
  if (length && length->front() > 0) return length->front();
  throw std::runtime_error(fmt::format("expected a {} above 0 on the svg element", name));
}

}  // namespace

SvgRoot SvgRoot::Read(std::string_view document) {
  SvgRoot root;
  root.start = document.find("<svg");
  // Without `<svg` the start is `npos`, and a search from there finds nothing either, so one check
  // covers both cases.
  root.end = document.find('>', root.start);
  if (root.end == document.npos) throw std::runtime_error("expected an svg element");
  const std::string_view tag = document.substr(root.start, root.end - root.start);
  root.size = {Length(tag, "width"), Length(tag, "height")};
  if (const auto b = Numbers<4>(tag, "data-border")) root.border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
  if (const auto pivot = Numbers<2>(tag, "data-pivot")) root.pivot = {(*pivot)[0], (*pivot)[1]};
  return root;
}

SvgArtwork::SvgArtwork(std::string document, const SvgRoot& root)
    : Artwork(Kind::Drawing, root.size), document_(std::move(document)), root_(root) {}

// The loader's own scaling keeps the aspect, which leaves a half-covered last row or column that shows as a
// seam. Repeating the size at the end of the root element overrides it and fills whole pixels.
Bitmap SvgArtwork::Rasterise(Vec2Int pixels) const {
  std::string sized = document_;
  // In a self-closing tag the attributes must go before the slash. The view box holds the
  // drawing's own size, so a drawing of 24 by 24 asked for at 48 by 48 is doubled.
  sized.insert(root_.end - (document_[root_.end - 1] == '/' ? 1 : 0),
               fmt::format(R"( width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none")",
                           pixels.x, pixels.y, Size().x, Size().y));
  // A document that cannot be drawn gives a clear bitmap of the size asked for.
  return Bitmap::FromSvg(sized).value_or(Bitmap(pixels));
}

}  // namespace engine
