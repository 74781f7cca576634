/*
 * Keeps a text as separate code points, so caret moves, erasures and the character limit never
 * split a UTF-8 sequence. Bytes are decoded on the way in and encoded again by `Text`. Typed text
 * is tested by `Accepts` one character at a time, while text given to the constructor skips the
 * rules. The caret stays between 0 and the length, and the edits rely on that.
 */
#include "engine/ui/controls/text_buffer.h"

#include <algorithm>

#include <utf8.h>

namespace engine {
namespace {

std::u32string Decode(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

bool IsAlphanumeric(char32_t character) { return character < 128 && std::isalnum(int(character)); }

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

}  // namespace

TextBuffer::TextBuffer(std::string_view text, int caret) : characters_(Decode(text)) { SetCaret(caret); }

std::string TextBuffer::Text() const { return utf8::utf32to8(characters_); }

void TextBuffer::SetCaret(int caret) { caret_ = std::clamp(caret, 0, Length()); }

void TextBuffer::Insert(std::string_view typed, const TextRules& rules) {
  for (const char32_t character : Decode(typed)) {
    if (rules.characterLimit > 0 && Length() >= rules.characterLimit) return;
    // Each character is judged against the text so far: "1.2.3" typed into an empty decimal field
    // leaves "1.23".
    if (Accepts(character, rules)) characters_.insert(caret_++, 1, character);
  }
}

void TextBuffer::Press(Key key) {
  if (key == Key::Left) SetCaret(caret_ - 1);
  if (key == Key::Right) SetCaret(caret_ + 1);
  if (key == Key::Home) SetCaret(0);
  if (key == Key::End) SetCaret(kEnd);
  // At 0 the decrement would hand `erase` a position outside the text.
  if (key == Key::Backspace && caret_ > 0) characters_.erase(--caret_, 1);
  // With the caret at the end this erases nothing.
  if (key == Key::Delete) characters_.erase(caret_, 1);
}

bool TextBuffer::Accepts(char32_t character, const TextRules& rules) const {
  constexpr std::u32string_view kEmailSigns = U".!#$%&'*+-/=?^_`{|}~";
  // Nothing may go before a minus sign: with the caret at 0 in "-5", number fields refuse digits,
  // points and a second minus.
  const bool beforeSign = caret_ == 0 && Has(U'-');
  const bool fitsInteger = !beforeSign && (IsDigit(character) || (character == U'-' && caret_ == 0));
  switch (rules.contentType) {
    case ContentType::IntegerNumber:
      return fitsInteger;
    case ContentType::DecimalNumber:
      return fitsInteger || (character == U'.' && !Has(U'.') && !beforeSign);
    case ContentType::Alphanumeric:
      return IsAlphanumeric(character);
    case ContentType::Pin:
      return IsDigit(character);
    case ContentType::EmailAddress:
      if (character == U'@') return !Has(U'@');
      return IsAlphanumeric(character) || kEmailSigns.find(character) != kEmailSigns.npos;
    case ContentType::Standard:
    case ContentType::Password:
      break;
  }
  return !IsControl(character) || (character == U'\n' && rules.multiLine);
}

}  // namespace engine
