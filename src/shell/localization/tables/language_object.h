#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Lexiwell {

/// One language's texts: the asset "Lexiwell/language_" + its code.
class LanguageObject final : public engine::Asset {
 public:
  static void Describe(engine::Type<LanguageObject>& type);

  int index = 0;
  std::string languageCode;
  /// Its column in the sheets.
  std::string languageHeader;
  std::string language;
  std::string languageOrig;
  std::string languageDirection;
  std::string fontTTF;
  std::string fontGLM;
  /// Parallel to the index's keys.
  std::vector<std::string> Values;

  /// None when the text is missing, which an empty one is.
  std::optional<std::string> GetText(int row) const;
  void addText(std::string text) { Values.push_back(std::move(text)); }

  std::string GetAllTexts() const;
  const std::vector<std::string>& GetAllTextsList() const { return Values; }
  /// Each character once, in the order they first occur.
  std::string GetAllCharacters() const;

 private:
  void OnLoaded() override;

  /// The folder of `TextSheet`s whose texts follow the authored ones.
  std::string sheets_;
};

}  // namespace Lexiwell
