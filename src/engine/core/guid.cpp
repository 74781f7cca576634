/*
 * Makes, reads and writes GUIDs, whose bytes are kept in the order of their text. Reading strips
 * the text to bare digits before decoding; writing encodes first and then puts the hyphens in.
 */
#include "engine/core/guid.h"

#include <algorithm>
#include <bit>

#include "engine/core/encoding.h"
#include "engine/core/format_error.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Offsets in the finished text, each counting the hyphens before it, so ToString must insert in
// rising order.
constexpr std::size_t kHyphens[] = {8, 13, 18, 23};

std::string BareDigits(std::string_view text) {
  // Brackets come off only around 36 characters, the length of the grouped form.
  const bool wrapped =
      text.size() == 38 && ((text[0] == '{' && text[37] == '}') || (text[0] == '(' && text[37] == ')'));
  if (wrapped) text = text.substr(1, 36);
  const bool grouped =
      text.size() == 36 && std::ranges::all_of(kHyphens, [&](auto at) { return text[at] == '-'; });
  return grouped ? Replace(text, "-", "") : std::string(text);
}

}  // namespace

Guid Guid::NewGuid() {
  Guid guid;
  guid.bytes_ =
      std::bit_cast<decltype(bytes_)>(std::array{Random::IdentifierBits(), Random::IdentifierBits()});
  // The marks of a random GUID: version 4, variant 1.
  guid.bytes_[6] = char((guid.bytes_[6] & 0x0F) | 0x40);
  // Sets the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  guid.bytes_[8] = char((guid.bytes_[8] & 0x3F) | 0x80);
  return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  Guid guid;
  const auto bytes = FromHex(BareDigits(Trim(text)));
  if (!bytes || bytes->size() != guid.bytes_.size()) return std::nullopt;
  std::ranges::copy(*bytes, guid.bytes_.begin());
  return guid;
}

Guid Guid::Parse(std::string_view text) { return ParsedOrThrow(TryParse(text), text, "a GUID"); }

std::string Guid::ToString(std::string_view format) const {
  std::string text = ToHex(Bytes());
  if (format == "N") return text;
  for (const std::size_t at : kHyphens) text.insert(at, 1, '-');
  return text;
}

}  // namespace engine
