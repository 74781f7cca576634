#include "shell/diagnostics/check_glymx_font.h"

#include "engine/core/encoding.h"
#include "engine/prelude.h"
#include "engine/text/fonts/font.h"

using namespace engine;

namespace {

struct Script {
  std::string_view label;
  std::string_view fontField;
  Ref<Font> CheckGlymxFont::*font;
  std::u32string CheckGlymxFont::*missing;
};

constexpr Script kScripts[] = {
    {"China: ", "fontCN", &CheckGlymxFont::fontCN, &CheckGlymxFont::missingCharsCN},
    {"Japan: ", "fontJP", &CheckGlymxFont::fontJP, &CheckGlymxFont::missingCharsJP},
    {"Korean: ", "fontKO", &CheckGlymxFont::fontKO, &CheckGlymxFont::missingCharsKO},
    {"Original: ", "fontORG", &CheckGlymxFont::fontORG, &CheckGlymxFont::missingCharsORG},
    {"Russian: ", "fontRU", &CheckGlymxFont::fontRU, &CheckGlymxFont::missingCharsRU},
    {"Thai: ", "fontTH", &CheckGlymxFont::fontTH, &CheckGlymxFont::missingCharsTH},
    {"Vietnamese: ", "fontVT", &CheckGlymxFont::fontVT, &CheckGlymxFont::missingCharsVT},
};

}  // namespace

void CheckGlymxFont::Describe(Type<CheckGlymxFont>& type) {
  for (const Script& script : kScripts) type.Field(script.fontField, script.font);
}

void CheckGlymxFont::OnStart() {
  for (const Script& script : kScripts) {
    (this->*script.missing).clear();
    Log("{}{}", script.label, ToUtf8(this->*script.missing));
  }
}

std::u32string CheckGlymxFont::FindMissingChars(std::string_view chars, const Font& font) {
  std::u32string missing;
  for (const char32_t character : ToUtf32(chars)) {
    if (!font.HasCharacter(character) && missing.find(character) == missing.npos) missing += character;
  }
  return missing;
}
