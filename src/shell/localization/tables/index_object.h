#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Lexiwell {

struct LanguageDefinition {
  static void Describe(engine::Type<LanguageDefinition>& type);

  /// One code, or several joined by ",".
  std::string languageCode;
  std::string languageHeader;
  std::string languageEnName;
  std::string languageOrig;
  /// "ltr" or "rtl".
  std::string languageDirection;
  std::string fontTTF;
  std::string fontGLM;

  /// At least one.
  std::vector<std::string> Codes() const;
};

/// All keys and all languages. A key's position is its row in each language and in the parameters.
class IndexObject final : public engine::Asset {
 public:
  using Texts = std::vector<std::string>;

  static void Describe(engine::Type<IndexObject>& type);

  /// What is shown for a key that has no text.
  static std::string KeyNotFound(std::string_view key) { return "[" + std::string(key) + "]"; }
  static bool IsLineBreak(std::string_view text) { return text == "\r" || text == "\n"; }

  Texts Keys;
  std::vector<LanguageDefinition> Language;

  std::optional<int> RowOf(std::string_view key) const;
  bool KeyExist(std::string_view key) const { return RowOf(key).has_value(); }
  const std::string& GetKey(int index) const { return Keys.at(index); }
  /// Null for an index that there is not.
  const LanguageDefinition* FindLanguage(int index) const;

  /// The selected language's text; where that is missing, the fallback language's, with a warning.
  std::string GetText(std::string_view key, bool fallbackOnly = false) const;

  std::optional<Texts> GetParameters(std::string_view key) const;
  std::optional<std::string> GetParameter(std::string_view key, std::string_view keyParameter) const;

  // Of the listed languages, or of all when none is listed.
  Texts EnglishLanguageNames(const std::vector<int>& supported) const;
  Texts LocalizedLanguageNames(const std::vector<int>& supported) const;
  Texts LanguageCodes(const std::vector<int>& supported) const;

  /// False when the key is there already.
  bool AddKey(std::string key);
  void AddLanguage(std::string isoCode = {}, std::string name = {}, std::string origName = {},
                   std::string languageDirection = {}, std::string fontTTF = {}, std::string fontGLM = {});

 private:
  void OnLoaded() override;
  Texts Column(std::string LanguageDefinition::*field, const std::vector<int>& supported) const;

  /// The folder of `TextSheet`s whose keys follow the authored ones.
  std::string sheets_;
};

}  // namespace Lexiwell
