#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What a log may show of a token: the last four characters of a long one, and nothing of a short one.
inline std::string MaskSecret(std::string_view secret) {
  return "****" + std::string(secret.size() < 16 ? "" : secret.substr(secret.size() - 4));
}

}  // namespace engine
