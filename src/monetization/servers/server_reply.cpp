/*
 * Checks what servers send before the game uses it. `Limited` caps a reply's length as it arrives
 * and `Vetted` its shape before parsing, while `Abridged`, `IsPlainName` and `OpenLink` check
 * single strings taken from it. The functions keep no state.
 */
#include "monetization/servers/server_reply.h"

#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/types/json_extent.h"

namespace ServerReply {
namespace {

// 128 << 10 is 131,072 bytes, or 128 KiB.
constexpr std::size_t kMaxJsonBytes = 128 << 10;
constexpr std::size_t kMaxMembers = 200;
constexpr std::size_t kMaxValues = 4000;
constexpr std::size_t kMaxLabelLetters = 200;
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::string_view kOpenedSchemes[] = {"http://", "https://", "market://", "itms://", "itms-apps://"};

bool HasControls(std::string_view text) {
  // The byte must be unsigned: where `char` is signed, the bytes of UTF-8 letters beyond ASCII
  // would be negative and count as controls.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

engine::HttpRequest Limited(engine::HttpRequest request) {
  request.maxReplyBytes = kMaxJsonBytes;
  return request;
}

std::string_view Vetted(std::string_view json) {
  const engine::JsonExtent extent = engine::MeasureJson(json);
  // Exactly 200 members still pass; 201 throw.
  if (extent.width > kMaxMembers) throw engine::JsonError("an object has too many members");
  if (extent.values > kMaxValues) throw engine::JsonError("the reply holds too many values");
  return json;
}

std::string Abridged(std::string_view text) {
  // Cuts by code point and not by byte, so a letter of several bytes is never split.
  return engine::ToUtf8(engine::ToUtf32(text).substr(0, kMaxLabelLetters));
}

bool IsPlainName(std::string_view name) {
  // "icon.png" passes; "..", "a/b" and an empty name do not. Both slashes are refused on every
  // platform.
  return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
         name.find_first_of("/\\") == name.npos && !HasControls(name);
}

void OpenLink(const std::string& url) {
  const std::string lowered = engine::ToLower(url);
  const auto leads = [&](std::string_view scheme) { return lowered.starts_with(scheme); };
  if (HasControls(url) || std::ranges::none_of(kOpenedSchemes, leads)) {
    return engine::LogWarning("Not opening \"{}\": it is neither a web nor a store address", Abridged(url));
  }
  engine::Application::OpenUrl(url);
}

}  // namespace ServerReply
