#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Texts are UTF-8, and raw bytes are kept in strings too. A broken sequence decodes as U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view letters);

std::string ToBase64(std::string_view bytes);
/// White space is passed over; any other fault gives none.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

/// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// The same with "+" for a blank, as forms and queries are written.
std::string FormEncode(std::string_view text);
/// A "%" without two digits after it stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

}  // namespace engine
