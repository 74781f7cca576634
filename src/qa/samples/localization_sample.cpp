/*
 * Lets buttons switch the game's language and the material of one label. The language handlers
 * pass a code to Select, which hands it to the shared Localization object, so that change is not
 * aimed at Text alone.
 */
#include "qa/samples/localization_sample.h"

#include "shell/localization/labels/localize_glim.h"
#include "shell/localization/localization.h"

void LocalizationTest::Describe(engine::Type<LocalizationTest>& type) {
  using T = LocalizationTest;
  type.Field("Text", &T::Text)
      .Operation("ChangeToRussian", &T::ChangeToRussian)
      .Operation("ChangeToJapanese", &T::ChangeToJapanese)
      .Operation("ChangeToSpanish", &T::ChangeToSpanish)
      .Operation("ChangeToEnglish", &T::ChangeToEnglish)
      .Operation("ChangeToChineseSim", &T::ChangeToChineseSim)
      .Operation("ChangeToChineseTrad", &T::ChangeToChineseTrad)
      .Operation("ChangeToGerman", &T::ChangeToGerman)
      .Operation("ChangeToFrench", &T::ChangeToFrench)
      .Operation("ChangeToMalay", &T::ChangeToMalay)
      .Operation("ChangeToPortuguese", &T::ChangeToPortuguese)
      .Operation("ChangeToKorean", &T::ChangeToKorean)
      .Operation("ChangeMaterialIndex", &T::ChangeMaterialIndex)
      .Operation("GetCurrentLanguage", &T::GetCurrentLanguage);
}

void LocalizationTest::ChangeMaterialIndex(int i) {
  // The index has to be set before OnLocalize, which is called by hand here because no language
  // change follows to refresh the label.
  Text->MaterialId = i;
  Text->OnLocalize();
}

void LocalizationTest::Select(std::string_view code) {
  Lexiwell::Localization::Instance()->SelectLanguage(code);
}
