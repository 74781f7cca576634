/*
 * Translates between `SystemLanguage` and language codes through one table, whose positions are
 * the enum's values.
 */
#include "shell/localization/system_language.h"

#include <algorithm>
#include <map>

#include "engine/host/host.h"

namespace {

constexpr std::string_view kCodes[] = {
    "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",      "fi",
    "fr", "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no",      "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant"};
// `Unknown` must equal the table's size: a failed search in `DeviceSystemLanguage` yields exactly
// that position.
static_assert(std::size(kCodes) == std::size_t(SystemLanguage::Unknown));

}  // namespace

std::string_view LanguageCodeOf(SystemLanguage language) {
  return std::size_t(language) < std::size(kCodes) ? kCodes[std::size_t(language)] : "en";
}

SystemLanguage DeviceSystemLanguage() {
  // Turns other codes for a language into the table's own before the search: "he" becomes "iw",
  // found at position 17, which is `Hebrew`.
  static const std::map<std::string_view, std::string_view> kOwnCodes = {
      {"be", "by"}, {"he", "iw"}, {"id", "in"}, {"nb", "no"}, {"nn", "no"}, {"hr", "sh"}, {"sr", "sh"}};
  std::string_view code = engine::Host::Current().GetDevice().language;
  if (kOwnCodes.contains(code)) code = kOwnCodes.at(code);
  return SystemLanguage(std::ranges::find(kCodes, code) - kCodes);
}
