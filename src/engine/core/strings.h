#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The trimmed texts are views into `text`.
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// Whether the text is empty or all white space.
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

enum class EmptyPieces { Keep, Drop };

/// The pieces between the separators. With `Keep` there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);

/// The same, cutting at each of the `characters`.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view characters,
                                    EmptyPieces empty = EmptyPieces::Keep);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  return fmt::format("{}", fmt::join(items, separator));
}

/// Replaces every occurrence, from the left, without looking into what it put in.
std::string Replace(std::string_view text, std::string_view old, std::string_view replacement);

// Case is known for ASCII, Latin-1 and Latin Extended-A letters. Other bytes pass through.
char32_t ToLower(char32_t letter);
char32_t ToUpper(char32_t letter);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Negative, zero or positive, in the order of a word list: by letter whatever its case, then small first.
int CompareAlphabetically(std::string_view left, std::string_view right);

}  // namespace engine
