#pragma once

#include <string>
#include <string_view>

#include "online/privacy/ccpa.h"

class CloudUtils {
 public:
  static bool IsUserAdult() { return !CCPA::isMinor(); }
  static bool IsUserAlreadyLogged();
  static bool InternetAvailable();

  /// Whether the text is one bare address: no display name, comment or blanks around it.
  static bool IsValidEmail(std::string_view email);

  /// 64 hexadecimal digits.
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
  /// A nonce for a sign-in request. Throws `std::invalid_argument` unless `length` is positive.
  static std::string GenerateRandomString(int length);
};
