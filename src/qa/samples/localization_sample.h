/*
 * Offers one handler without arguments for each language, so that a plain button click is enough;
 * each passes its fixed code to the private Select.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class LocalizeGlimGlyphmeshVellum;

/// Handlers that switch the language. One that the game does not have changes nothing.
class LocalizationTest : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizationTest>& type);

  engine::Ref<LocalizeGlimGlyphmeshVellum> Text;

  void ChangeToRussian() { Select("ru"); }
  void ChangeToJapanese() { Select("ja"); }
  void ChangeToSpanish() { Select("es"); }
  void ChangeToEnglish() { Select("en"); }
  // Chinese needs the script in its code: "zh" alone would not tell Simplified (Hans) from
  // Traditional (Hant).
  void ChangeToChineseSim() { Select("zh-Hans"); }
  void ChangeToChineseTrad() { Select("zh-Hant"); }
  void ChangeToGerman() { Select("de"); }
  void ChangeToFrench() { Select("fr"); }
  void ChangeToMalay() { Select("ms"); }
  void ChangeToPortuguese() { Select("pt"); }
  void ChangeToKorean() { Select("ko"); }

  void ChangeMaterialIndex(int i);
  void GetCurrentLanguage() {}

 private:
  static void Select(std::string_view code);
};
