#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "shell/localization/system_language.h"
#include "shell/localization/tables/localization_document.h"
#include "shell/localization/text_argument.h"

namespace engine {
class Font;
}

namespace Lexiwell {

class FontMaterialPack;
class IndexObject;
class LanguageObject;
class ParametersObject;

enum class LanguageDirection { LeftToRight, RightToLeft };

class ILocalize {
 public:
  virtual ~ILocalize() = default;
  virtual void OnLocalize() = 0;
};

/// A placeholder of the app's own resources in the operating system, and the resource that it fills.
struct OsResourceVariable {
  static void Describe(engine::Type<OsResourceVariable>& type);

  std::string placeholder;
  std::string resource;
  /// 1 is Android, 2 is iOS.
  int platforms = 0;
};

/// Every text that a player reads, in the selected language: the asset "Localization".
class Localization final : public engine::Asset {
 public:
  /// What "{$1}", "{$2}" and so on stand for.
  using Variables = std::vector<std::string>;

  static void Describe(engine::Type<Localization>& type);

  /// Loads the asset and chooses the language on first use. None, with an error, when there is no asset.
  static engine::Ref<Localization> Instance();
  static bool HasInstance();

  /// The text with its placeholders filled in; "[key]" for a key that has none. Other braces, as in "{x}",
  /// stay.
  static std::string Get(std::string_view key, const Variables& variables = {});
  static std::string Get(std::string_view key, bool onlyFalback, const Variables& variables);
  static std::string Get(std::string_view key, bool& fallbackText, bool onlyFalback,
                         const Variables& variables);

  /// Also fills in "{0}" and "{1:00}": `GetFormat("Key", {level, name})`. A bad format comes back
  /// unformatted.
  static std::string GetFormat(std::string_view key, const TextArguments& arguments = {});
  static std::string GetFormat(std::string_view key, bool& fallbackText, const TextArguments& arguments);

  /// Fills in "{%Key}", "{$1}", and the save variables "{$id}", "{$Collection:Name}" and "{$global}". What
  /// cannot be filled in is left in square brackets.
  static std::string SubstituteVariables(std::string_view input, const Variables& variables = {});
  static std::string SubstituteVariables(std::string_view input, bool fallbackOnly,
                                         const Variables& variables);
  static std::string SubstituteVariables(std::string_view input, engine::Ref<LanguageObject> customLang,
                                         const Variables& variables);

  static bool KeyExist(std::string_view key);
  static std::vector<std::string> GetKeys();
  static std::string GetAllText();

  /// A key's cell in a parameter column, such as the speaker of a line.
  static std::optional<std::string> GetCommand(std::string_view key, std::string_view command);
  static bool CommandExist(std::string_view key);

  /// Puts zero-width spaces between the words and into long ones; the blanks are dropped.
  static std::string BreakWithInvisibleSpaces(std::string_view textToBreak, int maxCharacterLength);

  /// The language code for a `SystemLanguage`, which older builds saved by name or number.
  static std::string ConvertOldLanguage(std::string_view name);
  static std::string ConvertOldLanguage(SystemLanguage systemLanguage);

  static constexpr std::string_view preferenceKey = "Lexiwell.SelectedLanguage";
  /// Each code's language index.
  static inline std::map<std::string, int, std::less<>> languagesCodes;
  /// Raised only by choosing a language by its code. To follow every change, listen to `Localize`.
  static inline engine::Event<> OnLanguageChanged;

  engine::Event<> Localize;
  /// Listens to `Localize`, once however often it is called, and localizes the component now.
  void AddOnLocalizeEvent(engine::Ref<ILocalize> component);
  void RemoveOnLocalizeEvent(engine::Ref<ILocalize> component);
  void InvokeOnLocalize() { Localize.Invoke(); }

  int SelectedLanguage() const { return selectedLanguage_; }
  /// Saves the choice and raises `Localize`. An unsupported language is refused, with a warning.
  void SetSelectedLanguage(int value);
  /// Takes the fallback language in place of an unsupported one.
  void SelectLanguage(int selected);
  /// An unknown code does nothing.
  void SelectLanguage(std::string_view code);

  /// Its position in the lists of names and codes.
  int SelectedLanguageIndex() const;
  LanguageDirection SelectedLanguageDirection() const { return GetLanguageDirection(selectedLanguage_); }
  int FallbackLanguage() const { return fallbackLanguage_; }
  void SetFallbackLanguage(int value) { fallbackLanguage_ = value; }
  /// Empty when all are.
  const std::vector<int>& SupportedLanguages() const { return supportedLanguages_; }
  const std::vector<LocalizationDocument>& CustomDocument() const { return customDocument_; }

  bool IsLanguageSupported(int index) const;
  LanguageDirection GetLanguageDirection(int index) const;
  /// The fallback language for an unknown code.
  int GetLanguageIndex(std::string_view code) const;
  int SetStringAsSystemLanguage(std::string_view code) const { return GetLanguageIndex(code); }

  // Of the supported languages.
  std::vector<std::string> EnglishLanguageNames() const;
  std::vector<std::string> LocalizedLanguageNames() const;
  std::vector<std::string> LanguageCodes() const;

  std::string EnglishLanguageName() const { return Get("LANGUAGE_EN"); }
  std::string LocalizedLanguageName() const { return Get("MENU_LANGUAGE_THIS"); }

  engine::Ref<engine::Font> CurrentGLMFont;
  engine::Ref<engine::Font> CurrentFont;
  engine::Ref<FontMaterialPack> CurrentFontMaterial;
  engine::Ref<engine::Font> FallbackGLMFont;
  engine::Ref<engine::Font> FallbackFont;
  engine::Ref<FontMaterialPack> FallbackFontMaterial;
  engine::Ref<IndexObject> indexLanguage;
  engine::Ref<LanguageObject> fallbackLanguageObject;
  engine::Ref<ParametersObject> parametersFile;
  engine::Ref<LanguageObject> selectedLanguageObject;

 private:
  /// None without the service, or when it has no index.
  static engine::Ref<IndexObject> Index();

  void FillCodeTable();
  void ChooseFirstLanguage();
  void LoadSelectedLanguage();
  void LoadFonts(std::string_view fontGLM, std::string_view fontTTF);

  static inline engine::Ref<Localization> instance_;

  std::vector<int> supportedLanguages_;
  int selectedLanguage_ = 0;
  int fallbackLanguage_ = 0;

  // Only authoring tools read these.
  std::vector<LocalizationDocument> customDocument_;
  bool localizeName_ = false;
  std::vector<OsResourceVariable> ResOSVars_;
  std::vector<OsResourceVariable> ResOSTitleVars_;
  std::vector<OsResourceVariable> ResOSvarsUse_;
  std::map<SystemLanguage, std::string> langConv_;
};

}  // namespace Lexiwell
