/*
 * Changes the case and spacing of names, one letter at a time. Rewritten() decodes the text,
 * passes each letter with the one before it to a rule, joins the pieces that the rule gives and
 * encodes the result. Each public function is such a rule; ToTitleLowerCase() runs its own over
 * the output of ToTitleCase().
 */
#include "foundation/kvx/values/text_cases.h"

#include <utility>

#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace KVX_Framework::ExtensionMethods {
namespace {

using engine::ToLower;
using engine::ToUpper;

// A letter is a capital if lowering changes it. Digits, blanks and letters without case are
// therefore neither upper nor lower.
bool IsUpper(char32_t letter) { return ToLower(letter) != letter; }
bool IsLower(char32_t letter) { return ToUpper(letter) != letter; }
bool IsNumber(char32_t letter) { return letter >= U'0' && letter <= U'9'; }

/// Joins what `rewrite(previous, letter)` gives for each letter. Before the first letter, `previous` is 0.
template <class Rewrite>
std::string Rewritten(std::string_view value, Rewrite rewrite) {
  std::u32string result;
  char32_t previous = 0;
  // `previous` is the letter as it was read, not what the rule made of it.
  for (const char32_t letter : engine::ToUtf32(value))
    result += rewrite(std::exchange(previous, letter), letter);
  return engine::ToUtf8(result);
}

std::u32string AfterBlankIf(bool blank, char32_t letter) {
  return blank ? std::u32string{U' ', letter} : std::u32string{letter};
}

}  // namespace

std::optional<std::string> SplitByCapital(std::string_view value) {
  if (value.empty()) return std::nullopt;
  // Every capital but a leading one gets a blank, so "myURL" gives "my U R L".
  return Rewritten(value,
                   [](char32_t previous, char32_t c) { return AfterBlankIf(previous && IsUpper(c), c); });
}

std::string ToTitleCase(std::string_view value) {
  // Runs of capitals or of digits stay together: "Level12" gives "Level 12". No blank goes before
  // the second letter, so "iPhone" gives "IPhone".
  return Rewritten(value, [position = 0](char32_t previous, char32_t c) mutable {
    const bool startsWord =
        (IsNumber(previous) && IsUpper(c)) || (IsLower(previous) && (IsUpper(c) || IsNumber(c)));
    // The count stands first in the condition so that it advances at every letter, not just where
    // a word starts.
    return AfterBlankIf(++position > 2 && startsWord, previous ? c : ToUpper(c));
  });
}

std::string ToTitleLowerCase(std::string_view value) {
  // The title case has already set a blank where a number follows a small letter, so "level2" ends
  // up as "level  2", with two.
  return Rewritten(ToTitleCase(value),
                   [](char32_t, char32_t c) { return AfterBlankIf(IsNumber(c), ToLower(c)); });
}

std::string ToCamelCase(std::string_view value) {
  return Rewritten(value, [](char32_t previous, char32_t c) { return previous ? c : ToLower(c); });
}

std::string ToPascalCase(std::string_view value) {
  return Rewritten(value, [](char32_t previous, char32_t c) {
    // A dropped blank is still seen here as `previous`, which is how the letter after it becomes a
    // capital.
    if (!previous || previous == U' ') return std::u32string{ToUpper(c)};
    return c == U' ' ? std::u32string() : std::u32string{c};
  });
}

}  // namespace KVX_Framework::ExtensionMethods
