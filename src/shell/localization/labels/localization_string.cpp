#include "shell/localization/labels/localization_string.h"

#include "engine/core/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "shell/boot/basic_setup_data.h"

namespace {

/// False, with a warning, when the text asks for the game's name and there is none.
bool FillInGameName(std::string& text) {
  static constexpr std::string_view kGameName = "{GameName}";
  if (!engine::Contains(text, kGameName)) return true;
  const auto setup =
      engine::Assets::Load<Glimmerbark::VeziRivezurev::BasicSetupData>("BasicPackage/GameNameData");
  if (!setup) {
    engine::LogWarning(
        "GameNameData not found in Resources/BasicPackage. Please create one using the "
        "Glimmerbark/BasicPackage/Create Game Name Data menu");
    return false;
  }
  text = engine::Replace(text, kGameName, setup->gameName);
  return true;
}

}  // namespace

void LocalizationString::LocalizationData::Describe(engine::Type<LocalizationData>& type) {
  type.Field("lang", &LocalizationData::lang).Field("textValue", &LocalizationData::textValue);
}

void LocalizationString::ReplaceString::Describe(engine::Type<ReplaceString>& type) {
  type.Field("before", &ReplaceString::before).Field("after", &ReplaceString::after);
}

void LocalizationString::Describe(engine::Type<LocalizationString>& type) {
  type.Field("mydata", &LocalizationString::mydata)
      .Field("replaceStrings", &LocalizationString::replaceStrings)
      .Field("myText", &LocalizationString::myText);
}

void LocalizationString::OnCreate() {
  if (mydata.empty()) return;
  std::string text = TextForDevice();
  if (!FillInGameName(text)) return;
  for (const auto& [before, after] : replaceStrings) text = engine::Replace(text, before, after);
  if (!myText) myText = GetComponent<engine::Label>();
  if (myText) myText->text = std::move(text);
}

const std::string& LocalizationString::TextForDevice() const {
  const auto own =
      std::ranges::find(mydata.begin() + 1, mydata.end(), DeviceSystemLanguage(), &LocalizationData::lang);
  return own == mydata.end() || own->textValue.empty() ? mydata.front().textValue : own->textValue;
}
