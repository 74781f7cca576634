#include "shell/localization/labels/language_dropdown.h"

#include "engine/ui/controls/dropdown.h"

namespace Lexiwell {

void LanguageDropdown::Describe(engine::Type<LanguageDropdown>& type) {
  type.Field("dropdown", &LanguageDropdown::dropdown)
      .Operation("CreateDropdown", &LanguageDropdown::CreateDropdown);
}

void LanguageDropdown::OnStart() {
  CreateDropdown();
  Localization::Instance()->AddOnLocalizeEvent(this);
}

void LanguageDropdown::CreateDropdown() {
  if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
  dropdown->options = Localization::Instance()->EnglishLanguageNames();
  dropdown->SetValueWithoutNotify(-1);
  dropdown->SetValue(Localization::Instance()->SelectedLanguageIndex());
}

void LanguageDropdown::OnLocalize() {
  dropdown->onValueChanged.Remove(this, &LanguageDropdown::OnOptionChosen);
  dropdown->SetValue(Localization::Instance()->SelectedLanguageIndex());
  dropdown->onValueChanged.Add(this, &LanguageDropdown::OnOptionChosen);
}

void LanguageDropdown::OnOptionChosen(int position) {
  Localization& service = *Localization::Instance();
  const std::vector<int>& supported = service.SupportedLanguages();
  service.SelectLanguage(supported.empty() ? position : supported.at(position));
}

}  // namespace Lexiwell
