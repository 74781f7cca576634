#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace engine {

/// What may be typed into a field. `Password` and `Pin` are shown as dots.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

struct TextRules {
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  bool multiLine = false;
};

/// A text with a caret, edited in whole characters. Bytes that are not UTF-8 become replacement characters.
class TextBuffer {
 public:
  static constexpr int kEnd = std::numeric_limits<int>::max();

  TextBuffer(std::string_view text, int caret);

  std::string Text() const;
  int Length() const { return static_cast<int>(characters_.size()); }
  int Caret() const { return caret_; }
  /// Clamped to the text.
  void SetCaret(int caret);

  /// Leaves out the characters that the rules refuse.
  void Insert(std::string_view typed, const TextRules& rules);
  /// The keys that move the caret or erase; others do nothing.
  void Press(Key key);

 private:
  bool Accepts(char32_t character, const TextRules& rules) const;
  bool Has(char32_t character) const { return characters_.find(character) != std::u32string::npos; }

  std::u32string characters_;
  int caret_ = 0;
};

}  // namespace engine
