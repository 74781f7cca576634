#include "online/account/cloud_utils.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/secure_random.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"

namespace {

constexpr std::string_view kNonceAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kNonceAlphabet.size() == 64);

bool IsPrintable(unsigned char byte) { return byte >= ' ' && byte != 0x7F; }

bool IsDottedWords(std::string_view text) {
  return std::ranges::all_of(engine::Split(text, "."), [](const std::string& word) {
    return !word.empty() && word.find_first_of(" \"(),:;<>@[\\]") == std::string::npos;
  });
}

/// Between the two marks, either of them must have a backslash before it.
bool IsEnclosed(std::string_view text, char open, char close) {
  if (!text.starts_with(open)) return false;
  std::size_t at = 1;
  while (at < text.size() && text[at] != open && text[at] != close) at += text[at] == '\\' ? 2 : 1;
  return at + 1 == text.size() && text[at] == close;
}

}  // namespace

bool CloudUtils::IsUserAlreadyLogged() {
  if (!IsUserAdult() || !engine::Preferences::HasKey("IsAlreadyLoggedWithGoogle")) return false;
  engine::Log("User is Logged");
  return true;
}

bool CloudUtils::InternetAvailable() { return engine::Application::IsNetworkReachable(); }

bool CloudUtils::IsValidEmail(std::string_view email) {
  const std::size_t at = email.rfind('@');
  if (at == std::string_view::npos || !std::ranges::all_of(email, IsPrintable)) return false;
  const std::string_view user = email.substr(0, at), host = email.substr(at + 1);
  return (IsDottedWords(user) || IsEnclosed(user, '"', '"')) &&
         (IsDottedWords(host) || IsEnclosed(host, '[', ']'));
}

std::string CloudUtils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return engine::ToHex(engine::Sha256(rawNonce));
}

std::string CloudUtils::GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string nonce;
  while (std::ssize(nonce) < length) {
    for (const unsigned char byte : engine::SecureRandomBytes(16)) {
      if (byte < kNonceAlphabet.size()) nonce += kNonceAlphabet[byte];
    }
  }
  return nonce.substr(0, length);
}
