#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Reads a short text from the left. A demand that is not met marks the whole reading as failed, so a parser
/// can state its grammar first and ask `Succeeded` once at the end.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return CountDigits() > 0; }
  int CountDigits() const;

  /// Passes `word` if it comes next, in any letter case.
  bool Skip(std::string_view word);
  /// Passes one character if it is among `choices`.
  bool SkipOneOf(std::string_view choices);
  void SkipBlanks();

  void Demand(bool condition) { failed_ |= !condition; }

  /// Demands `fewest` digits and reads up to `most`, which is 9 or less.
  int Number(int fewest, int most);
  /// Demands the digits after a second's decimal point, and gives them as ticks.
  std::int64_t FractionTicks();

  /// Whether every demand was met and nothing is left.
  bool Succeeded() const { return !failed_ && AtEnd(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace engine
