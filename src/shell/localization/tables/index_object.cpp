/*
 * Finds a key's row and reads that row from the language and parameter tables held by the
 * `Localization` instance. `RowOf` is the base of every key lookup, so the order of `Keys` has to
 * match the order of rows in those tables. Loading appends the sheets' keys after the authored
 * ones, and the other tables extend themselves in the same way.
 */
#include "shell/localization/tables/index_object.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "shell/localization/localization.h"
#include "shell/localization/tables/language_object.h"
#include "shell/localization/tables/parameters_object.h"
#include "shell/localization/tables/text_sheet.h"

namespace Lexiwell {
namespace {

std::optional<std::string> TextIn(engine::Ref<LanguageObject> language, int row) {
  return language ? language->GetText(row) : std::nullopt;
}

}  // namespace

void LanguageDefinition::Describe(engine::Type<LanguageDefinition>& type) {
  type.Field("languageCode", &LanguageDefinition::languageCode)
      .Field("languageHeader", &LanguageDefinition::languageHeader)
      .Field("languageEnName", &LanguageDefinition::languageEnName)
      .Field("languageOrig", &LanguageDefinition::languageOrig)
      .Field("languageDirection", &LanguageDefinition::languageDirection)
      .Field("fontTTF", &LanguageDefinition::fontTTF)
      .Field("fontGLM", &LanguageDefinition::fontGLM);
}

std::vector<std::string> LanguageDefinition::Codes() const { return engine::Split(languageCode, ","); }

void IndexObject::Describe(engine::Type<IndexObject>& type) {
  type.Field("Keys", &IndexObject::Keys)
      .Field("Language", &IndexObject::Language)
      .Field("sheets", &IndexObject::sheets_);
}

// Every sheet row adds a key, without a check for duplicates, since skipping one here alone would
// shift all later rows against the texts and parameters.
void IndexObject::OnLoaded() {
  for (const auto& [key, cells] : TextSheet::RowsIn(sheets_)) Keys.push_back(key);
}

// Searches from the start, so the first of two equal keys wins and the cost grows with the number
// of keys.
std::optional<int> IndexObject::RowOf(std::string_view key) const {
  const auto found = std::ranges::find(Keys, key);
  return found == Keys.end() ? std::nullopt : std::optional(int(found - Keys.begin()));
}

const LanguageDefinition* IndexObject::FindLanguage(int index) const {
  return index >= 0 && index < std::ssize(Language) ? &Language[index] : nullptr;
}

// An unknown key, or one without text in both languages, gives the key in square brackets. An
// empty text counts as missing, because `LanguageObject::GetText` reports it as none.
std::string IndexObject::GetText(std::string_view key, bool fallbackOnly) const {
  const auto row = RowOf(key);
  if (!row) return KeyNotFound(key);
  // An instance must exist here. `Localization::Get` ensures that by reaching the index through
  // the instance.
  const Localization& service = *Localization::Instance();
  const auto text = TextIn(service.selectedLanguageObject, *row);
  if (text && !fallbackOnly) return *text;
  const auto fallback = TextIn(service.fallbackLanguageObject, *row);
  // With `fallbackOnly` and a text in the selected language, the fallback is used silently; the
  // warning is for a text that the selected language lacks.
  if (!text) {
    engine::LogWarning("Could not find key {} for current language {}. Falling back to {} with {}", key,
                       service.SelectedLanguage(), service.FallbackLanguage(), fallback.value_or(""));
  }
  return fallback.value_or(KeyNotFound(key));
}

// None when the key, the table or the table's row is absent. A row without filled cells still
// gives a list.
std::optional<IndexObject::Texts> IndexObject::GetParameters(std::string_view key) const {
  const auto row = RowOf(key);
  const auto table = Localization::Instance()->parametersFile;
  return row && table ? table->GetParameters(*row) : std::nullopt;
}

std::optional<std::string> IndexObject::GetParameter(std::string_view key,
                                                     std::string_view keyParameter) const {
  const auto row = RowOf(key);
  const auto table = Localization::Instance()->parametersFile;
  return row && table ? table->GetParameter(*row, keyParameter) : std::nullopt;
}

// Reads one field, chosen by member pointer, from several languages. The result follows the order
// of `supported`: {2, 0} gives language 2 first, then language 0. An index outside `Language`
// makes `at` throw.
IndexObject::Texts IndexObject::Column(std::string LanguageDefinition::*field,
                                       const std::vector<int>& supported) const {
  Texts column;
  const std::size_t count = supported.empty() ? Language.size() : supported.size();
  for (std::size_t i = 0; i < count; ++i)
    column.push_back(Language.at(supported.empty() ? i : supported[i]).*field);
  return column;
}

IndexObject::Texts IndexObject::EnglishLanguageNames(const std::vector<int>& supported) const {
  return Column(&LanguageDefinition::languageEnName, supported);
}

IndexObject::Texts IndexObject::LocalizedLanguageNames(const std::vector<int>& supported) const {
  return Column(&LanguageDefinition::languageOrig, supported);
}

IndexObject::Texts IndexObject::LanguageCodes(const std::vector<int>& supported) const {
  return Column(&LanguageDefinition::languageCode, supported);
}

// Extends only the keys. The language and parameter tables need a row of their own at the same
// position to stay in step.
bool IndexObject::AddKey(std::string key) {
  if (KeyExist(key)) {
    engine::Log("Key {} already exist", key);
    return false;
  }
  Keys.push_back(std::move(key));
  return true;
}

void IndexObject::AddLanguage(std::string isoCode, std::string name, std::string origName,
                              std::string languageDirection, std::string fontTTF, std::string fontGLM) {
  // The values are matched to the struct's members by position, so the order must follow its
  // declaration. The empty second one is `languageHeader`.
  Language.push_back({std::move(isoCode),
                      {},
                      std::move(name),
                      std::move(origName),
                      std::move(languageDirection),
                      std::move(fontTTF),
                      std::move(fontGLM)});
}

}  // namespace Lexiwell
