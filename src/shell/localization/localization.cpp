#include "shell/localization/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/preferences/preferences.h"
#include "engine/text/fonts/font.h"
#include "shell/localization/language_detect.h"
#include "shell/localization/language_fonts.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/language_object.h"

namespace Lexiwell {
namespace {

using engine::Preferences;

void ConvertOldPreference() {
  if (!Preferences::HasKey("currentLanguage")) return;
  Preferences::SetString(Localization::preferenceKey,
                         Localization::ConvertOldLanguage(Preferences::GetString("currentLanguage")));
  Preferences::DeleteKey("currentLanguage");
  Preferences::DeleteKey("SAVED_LANGUAGE");
}

void SaveChoice(const LanguageDefinition& language) {
  const std::string code = language.Codes().front();
  if (engine::Contains(code, "LANGUAGE_CODE")) {
    return engine::LogError("LANGUAGE_CODE is missing from localization sheet (WARNING)");
  }
  Preferences::SetString(Localization::preferenceKey, code);
  Preferences::Save();
}

}  // namespace

void OsResourceVariable::Describe(engine::Type<OsResourceVariable>& type) {
  type.Field("placeholder", &OsResourceVariable::placeholder)
      .Field("resource", &OsResourceVariable::resource)
      .Field("platforms", &OsResourceVariable::platforms);
}

void Localization::Describe(engine::Type<Localization>& type) {
  type.Field("customDocument", &Localization::customDocument_)
      .Field("FallbackGLMFont", &Localization::FallbackGLMFont)
      .Field("FallbackFont", &Localization::FallbackFont)
      .Field("FallbackFontMaterial", &Localization::FallbackFontMaterial)
      .Field("indexLanguage", &Localization::indexLanguage)
      .Field("fallbackLanguageObject", &Localization::fallbackLanguageObject)
      .Field("parametersFile", &Localization::parametersFile)
      .Field("supportedLanguages", &Localization::supportedLanguages_)
      .Field("selectedLanguage", &Localization::selectedLanguage_)
      .Field("fallbackLanguage", &Localization::fallbackLanguage_)
      .Field("localizeName", &Localization::localizeName_)
      .Field("ResOSVars", &Localization::ResOSVars_)
      .Field("ResOSTitleVars", &Localization::ResOSTitleVars_)
      .Field("ResOSvarsUse", &Localization::ResOSvarsUse_)
      .Field("langConv", &Localization::langConv_)
      .Operation(
          "SelectLanguage", +[](Localization& self, const std::string& code) { self.SelectLanguage(code); });
}

engine::Ref<Localization> Localization::Instance() {
  if (!HasInstance()) engine::LogError("Could not load Localization Settings from Resources");
  return instance_;
}

bool Localization::HasInstance() {
  if (instance_) return true;
  instance_ = engine::Assets::Load<Localization>("Localization");
  if (!instance_) return false;
  instance_->FillCodeTable();
  ConvertOldPreference();
  instance_->ChooseFirstLanguage();
  return true;
}

void Localization::FillCodeTable() {
  languagesCodes.clear();
  for (int index = 0; indexLanguage && index < std::ssize(indexLanguage->Language); ++index) {
    for (const std::string& code : indexLanguage->Language[index].Codes()) {
      if (!languagesCodes.emplace(code, index).second) {
        throw engine::ContentError(
            fmt::format("{}: two languages have the code \"{}\"", indexLanguage->Path(), code));
      }
    }
  }
}

void Localization::ChooseFirstLanguage() {
  const std::string saved = Preferences::GetString(preferenceKey);
  SetSelectedLanguage(
      GetLanguageIndex(languagesCodes.contains(saved) ? saved : LanguageDetect::GetISODetected()));
  if (!indexLanguage) return;
  LoadSelectedLanguage();
  if (selectedLanguageObject) LoadFonts(selectedLanguageObject->fontGLM, selectedLanguageObject->fontTTF);
}

void Localization::SetSelectedLanguage(int value) {
  if (!indexLanguage) return engine::LogWarning("Lexiwell is not configurated.");
  const LanguageDefinition* language = indexLanguage->FindLanguage(value);
  if (!language || !IsLanguageSupported(value))
    return engine::LogWarning("{} is not a supported language.", value);
  if (value == selectedLanguage_) return;
  selectedLanguage_ = value;
  LoadFonts(language->fontGLM, language->fontTTF);
  SaveChoice(*language);
  LoadSelectedLanguage();
  InvokeOnLocalize();
}

void Localization::LoadSelectedLanguage() {
  const LanguageDefinition* language = indexLanguage->FindLanguage(selectedLanguage_);
  selectedLanguageObject =
      selectedLanguage_ == fallbackLanguage_ || !language
          ? fallbackLanguageObject
          : engine::Assets::Load<LanguageObject>("Lexiwell/language_" + language->languageCode);
}

void Localization::LoadFonts(std::string_view fontGLM, std::string_view fontTTF) {
  CurrentGLMFont = LoadFont(fontGLM);
  CurrentFontMaterial = LoadGLMMaterial(fontGLM);
  CurrentFont = LoadFont(fontTTF);
}

void Localization::SelectLanguage(int selected) {
  SetSelectedLanguage(IsLanguageSupported(selected) ? selected : fallbackLanguage_);
}

void Localization::SelectLanguage(std::string_view code) {
  if (!languagesCodes.contains(code)) return;
  SetSelectedLanguage(GetLanguageIndex(code));
  OnLanguageChanged.Invoke();
}

int Localization::SelectedLanguageIndex() const {
  if (supportedLanguages_.empty()) return selectedLanguage_;
  const auto found = std::ranges::find(supportedLanguages_, selectedLanguage_);
  return found == supportedLanguages_.end() ? -1 : int(found - supportedLanguages_.begin());
}

bool Localization::IsLanguageSupported(int index) const {
  return supportedLanguages_.empty() || std::ranges::count(supportedLanguages_, index) > 0;
}

LanguageDirection Localization::GetLanguageDirection(int index) const {
  const LanguageDefinition* language = indexLanguage ? indexLanguage->FindLanguage(index) : nullptr;
  return language && language->languageDirection == "rtl" ? LanguageDirection::RightToLeft
                                                          : LanguageDirection::LeftToRight;
}

int Localization::GetLanguageIndex(std::string_view code) const {
  const auto found = languagesCodes.find(code);
  return found == languagesCodes.end() ? fallbackLanguage_ : found->second;
}

std::vector<std::string> Localization::EnglishLanguageNames() const {
  return indexLanguage->EnglishLanguageNames(supportedLanguages_);
}

std::vector<std::string> Localization::LocalizedLanguageNames() const {
  return indexLanguage->LocalizedLanguageNames(supportedLanguages_);
}

std::vector<std::string> Localization::LanguageCodes() const {
  return indexLanguage->LanguageCodes(supportedLanguages_);
}

void Localization::AddOnLocalizeEvent(engine::Ref<ILocalize> component) {
  RemoveOnLocalizeEvent(component);
  Localize.Add(component, &ILocalize::OnLocalize);
  component->OnLocalize();
}

void Localization::RemoveOnLocalizeEvent(engine::Ref<ILocalize> component) {
  Localize.Remove(component, &ILocalize::OnLocalize);
}

std::string Localization::ConvertOldLanguage(std::string_view name) {
  const auto number = engine::TryParseNumber<int>(name);
  return ConvertOldLanguage(number
                                ? SystemLanguage(*number)
                                : engine::ParseEnum<SystemLanguage>(name).value_or(SystemLanguage::Unknown));
}

std::string Localization::ConvertOldLanguage(SystemLanguage systemLanguage) {
  return std::string(LanguageCodeOf(systemLanguage));
}

}  // namespace Lexiwell
