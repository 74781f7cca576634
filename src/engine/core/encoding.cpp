/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and bytes to and from Base64, hex and percent
 * escapes. Text is mended before it is decoded, and letters that UTF-8 cannot hold are replaced
 * when it is written, so broken text yields U+FFFD instead of an exception. Base64 and hex
 * decoding return none on bad digits, while percent decoding keeps what it cannot read.
 */
#include "engine/core/encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include <utf8.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Mended(std::string_view text) {
  // The blank closes a sequence that is cut off at the end, which the library would throw for.
  std::string mended = utf8::replace_invalid(std::string(text) + ' ');
  mended.pop_back();
  return mended;
}

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

bool IsUnreserved(char character) {
  // Setting this bit turns capitals into small letters and brings no other character into the
  // range a to z.
  const char small = char(character | 0x20);
  return IsDigit(character) || (small >= 'a' && small <= 'z') || Contains("-._~", {&character, 1});
}

}  // namespace

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(Mended(text)); }
std::u32string ToUtf32(std::string_view text) { return utf8::utf8to32(Mended(text)); }

std::string ToUtf8(std::u16string_view units) {
  std::u32string letters;
  for (const char32_t unit : units) {
    // The first half of a pair has 0x36 above its low ten bits, the second 0x37. D83D DE00 joins
    // to 0x1F600; a half left alone is replaced in the call below.
    const bool completesPair = unit >> 10 == 0x37 && !letters.empty() && letters.back() >> 10 == 0x36;
    if (completesPair) {
      letters.back() = 0x10000 + ((letters.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      letters += unit;
    }
  }
  return ToUtf8(letters);
}

std::string ToUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    utf8::append(IsSurrogate(letter) || letter > 0x10FFFF ? kReplacement : letter, std::back_inserter(text));
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t index = 0; index < 3; ++index)
      group = group << 8 | (index < count ? Bytes(bytes)[at + index] : 0U);
    // A group of n bytes fills n + 1 digits and the rest is padding: the single byte 0x41 gives
    // "QQ==".
    for (std::size_t index = 0; index < 4; ++index)
      text += index <= count ? kBase64Digits[group >> (18 - 6 * index) & 63] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::string packed = Join(SplitAtAny(text, kWhiteSpace), "");
  const std::string_view digits = TrimEnd(packed, "=");
  const std::size_t padding = packed.size() - digits.size();
  // Padding is required, and a "=" before the end is refused. Empty text passes and gives no
  // bytes.
  if (packed.size() % 4 != 0 || padding > 2 || Contains(digits, "=")) return std::nullopt;
  std::string bytes;
  std::uint32_t group = 0;
  for (std::size_t index = 0; index < packed.size(); ++index) {
    // Padding counts as zero bits, and the bytes it yields are cut off after the loop: "QQ=="
    // gives 41 00 00, then 41.
    const std::size_t value = index < digits.size() ? kBase64Digits.find(digits[index]) : 0;
    if (value == std::string_view::npos) return std::nullopt;
    group = group << 6 | std::uint32_t(value);
    if (index % 4 == 3) {
      for (const int shift : {16, 8, 0}) bytes += static_cast<char>(group >> shift);
      group = 0;
    }
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (const char* at = digits.data(); at != digits.data() + digits.size(); at += 2) {
    unsigned char byte = 0;
    // Parsing must use up both characters, so "4g" is refused although its first digit reads.
    if (std::from_chars(at, at + 2, byte, 16).ptr != at + 2) return std::nullopt;
    bytes += char(byte);
  }
  return bytes;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char character : text) {
    encoded += IsUnreserved(character) ? std::string{character}
                                       : fmt::format("%{:02X}", static_cast<unsigned char>(character));
  }
  return encoded;
}

// No "%20" can come from the text itself, whose "%" is already "%25", and its own "+" is "%2B".
std::string FormEncode(std::string_view text) { return Replace(PercentEncode(text), "%20", "+"); }

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
    decoded += byte ? byte->front() : text[0];
    // What was decoded is not read again: "%2541" gives "%41".
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

}  // namespace engine
