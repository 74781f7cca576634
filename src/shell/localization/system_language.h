#pragma once

#include <string_view>

// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

/// The game's code for a language; "en" for `Unknown` and any value that is no member.
std::string_view LanguageCodeOf(SystemLanguage language);

SystemLanguage DeviceSystemLanguage();
