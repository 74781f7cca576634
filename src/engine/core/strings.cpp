/*
 * Trims, splits, replaces and compares UTF-8 text without regard to the locale. Both splits share
 * `SplitWith`, and `Replace` is a split followed by a join. The case functions look letters up in
 * one table through `MapLetters`, and the comparisons build on `ToLower`.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace engine {
namespace {

/// Capitals from `first` to `last`, `stride` apart, whose small letters lie `toSmall` further on.
struct CaseRange {
  char32_t first;
  char32_t last;
  int stride;
  int toSmall;

  // With a stride of 2 the letters in between are the small ones: U+0101 is 1 past U+0100, so it
  // is no capital.
  bool HoldsCapital(char32_t letter) const {
    return letter >= first && letter <= last && (letter - first) % stride == 0;
  }
};

// The ranges stop where the pattern breaks, as at the multiplication sign between Ö and Ø. The
// small form of Ÿ lies before it, hence the negative distance.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},
    {U'Ĳ', U'Ķ', 2, 1},  {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ÿ', U'Ÿ', 1, 0xFF - 0x178},
    {U'Ź', U'Ž', 2, 1},
};

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  for (auto at = text.begin(); at != text.end();) {
    // Decoding stays within the valid stretch. The byte that ends it is copied unchanged below,
    // and the search resumes right after it.
    const auto validEnd = utf8::find_invalid(at, text.end());
    while (at != validEnd) utf8::append(map(utf8::next(at, validEnd)), std::back_inserter(mapped));
    if (at != text.end()) mapped += *at++;
  }
  return mapped;
}

std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, EmptyPieces empty,
                                   const auto& find) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator counts as not found and gives the whole text as one piece; searching for
    // it would match at 0 forever.
    const std::size_t end = separatorSize > 0 ? find(text) : std::string_view::npos;
    const std::string_view piece = text.substr(0, end);
    // Runs before the exit test, so the piece after the last separator counts too: "a," gives "a"
    // and "".
    if (empty == EmptyPieces::Keep || !piece.empty()) pieces.emplace_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

}  // namespace

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // When nothing is left to keep the search gives `npos`, which `substr` would reject by throwing;
  // the size gives an empty view.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // `npos` + 1 wraps to 0, so a text of nothing but `characters` becomes empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimStart(TrimEnd(text, characters), characters);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  return SplitWith(text, separator.size(), empty,
                   [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view characters, EmptyPieces empty) {
  return SplitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(characters); });
}

// "aaa" with "aa" replaced by "b" splits into "" and "a" and joins to "ba". An empty `old` leaves
// the text as it is.
std::string Replace(std::string_view text, std::string_view old, std::string_view replacement) {
  return Join(Split(text, old), replacement);
}

char32_t ToLower(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    if (range.HoldsCapital(letter)) return letter + range.toSmall;
  }
  return letter;
}

char32_t ToUpper(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    // Undoes the shift and asks whether that lands on a capital: 'a' is 97, and 97 - 32 is 'A'.
    // Below the shift the subtraction wraps to a huge value that no range holds.
    if (range.HoldsCapital(letter - range.toSmall)) return letter - range.toSmall;
  }
  return letter;
}

std::string ToLower(std::string_view text) { return MapLetters(text, ToLower); }
std::string ToUpper(std::string_view text) { return MapLetters(text, ToUpper); }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  // No letter changes its length in bytes with its case.
  return left.size() == right.size() && (left == right || ToLower(left) == ToLower(right));
}

int CompareAlphabetically(std::string_view left, std::string_view right) {
  const int byLetter = ToLower(left).compare(ToLower(right));
  // On a tie the operands are swapped, because capitals have the lower bytes: "a" comes before
  // "A". Only identical texts give 0.
  return byLetter != 0 ? byLetter : right.compare(left);
}

}  // namespace engine
