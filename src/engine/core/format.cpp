/*
 * Expands a pattern in one pass from left to right: FormatList copies plain text and doubled
 * braces, and hands what stands between other braces to Fill, which picks the argument, has it
 * write itself and pads the result.
 */
#include "engine/core/format.h"

#include <cstdlib>

#include "engine/core/format_error.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kWidest = 1000;

/// `hole` is what stands between the braces.
std::optional<std::string> Fill(std::string_view hole, std::span<const FormatArgument> arguments) {
  // Only the first colon splits, so a format may hold colons: "0,-8:mm:ss" gives index 0, width -8
  // and format "mm:ss".
  const std::string_view head = hole.substr(0, hole.find(':'));
  const std::string_view format = head == hole ? "" : hole.substr(head.size() + 1);
  const std::size_t comma = head.find(',');
  const auto index = TryParseNumber<unsigned>(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : TryParseNumber<int>(head.substr(comma + 1));
  if (!index || *index >= arguments.size() || !width || std::abs(long{*width}) > kWidest) return std::nullopt;

  const std::string text = arguments[*index].toText(arguments[*index].value, format);
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::string_view rest = pattern; !rest.empty();) {
    const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
    if (doubled || (rest[0] != '{' && rest[0] != '}')) {
      text += rest[0];
      rest.remove_prefix(doubled ? 2 : 1);
      continue;
    }
    const std::size_t close = rest.find('}');
    // A stray "}" has `close` at 0 and an unclosed "{" has npos. Both throw in ParsedOrThrow,
    // before `close + 1` could wrap round.
    const bool closed = close > 0 && close != std::string_view::npos;
    text += ParsedOrThrow(closed ? Fill(rest.substr(1, close - 1), arguments) : std::nullopt, pattern,
                          "a pattern for these arguments");
    rest.remove_prefix(close + 1);
  }
  return text;
}

}  // namespace engine
