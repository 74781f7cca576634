/*
 * Holds one language's texts by row number and appends those from its sheets on loading. A row
 * number comes from `IndexObject::RowOf`, so texts must stay in the order of its keys.
 */
#include "shell/localization/tables/language_object.h"

#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "shell/localization/tables/text_sheet.h"

namespace Lexiwell {

void LanguageObject::Describe(engine::Type<LanguageObject>& type) {
  type.Field("index", &LanguageObject::index)
      .Field("languageCode", &LanguageObject::languageCode)
      .Field("languageHeader", &LanguageObject::languageHeader)
      .Field("language", &LanguageObject::language)
      .Field("languageOrig", &LanguageObject::languageOrig)
      .Field("languageDirection", &LanguageObject::languageDirection)
      .Field("fontTTF", &LanguageObject::fontTTF)
      .Field("fontGLM", &LanguageObject::fontGLM)
      .Field("Values", &LanguageObject::Values)
      .Field("sheets", &LanguageObject::sheets_);
}

// Picks the column by `languageHeader`, so that must be set by now. With 10 authored texts, the
// first sheet text becomes row 10.
void LanguageObject::OnLoaded() {
  for (std::string& text : TextSheet::ColumnIn(sheets_, languageHeader)) addText(std::move(text));
}

// An empty text counts as none, which lets `IndexObject::GetText` turn to the fallback language.
std::optional<std::string> LanguageObject::GetText(int row) const {
  if (row < 0 || row >= std::ssize(Values) || Values[row].empty()) return std::nullopt;
  return Values[row];
}

std::string LanguageObject::GetAllTexts() const { return engine::Join(Values, ""); }

std::string LanguageObject::GetAllCharacters() const {
  std::u32string distinct;
  // Goes by code point, so multi-byte characters stay whole: "abca" gives "abc".
  for (const char32_t character : engine::ToUtf32(GetAllTexts())) {
    if (distinct.find(character) == distinct.npos) distinct += character;
  }
  return engine::ToUtf8(distinct);
}

}  // namespace Lexiwell
