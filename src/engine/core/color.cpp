/*
 * Reads colors from hex digits or a table of names and writes them back as hex. A name is first
 * swapped for its hex text, so both kinds of input end in ParseHex.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"}, {"blue", "#00f"},    {"brown", "#a52a2a"},  {"clear", "#0000"},
    {"cyan", "#0ff"},  {"gray", "#808080"}, {"green", "#008000"},  {"grey", "#808080"},
    {"lime", "#0f0"},  {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},   {"white", "#fff"},   {"yellow", "#ff0"},    {"lightblue", "#add8e6"},
};

std::optional<Color> ParseHex(std::string_view digits) {
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  const auto count = digits.size();
  // At most eight digits get through, so the value fits in 32 bits.
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;

  const unsigned width = count <= 4 ? 4 : 8;
  const std::uint32_t full = (1U << width) - 1;
  // Three or six digits carry no opacity, so a full one is shifted in below them: "f00" becomes
  // 0xf00f, and red is then the top digit, 15 / 15 = 1.
  if (count % 3 == 0) bits = bits << width | full;
  const auto channel = [&](unsigned place) { return float(bits >> (place * width) & full) / float(full); };
  return Color{channel(3), channel(2), channel(1), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, hex] : kNamedColors) {
    if (text == name) text = hex;
  }
  return text.starts_with('#') ? ParseHex(text.substr(1)) : std::nullopt;
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128, or "80".
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
