/*
 * Keeps the mark on the language buttons in step with the selected language. Showing the window
 * reads the selection and marks its button; a click travels from the button's event to the window,
 * which moves the mark and then passes the choice to Localization.
 */
#include "meta/menus/language_ui.h"

#include "engine/prelude.h"
#include "shell/localization/localization.h"

using Lexiwell::Localization;

void LanguageButton::Describe(engine::Type<LanguageButton>& type) {
  type.Field("languageIndex", &LanguageButton::languageIndex_)
      .Field("_SelectedObject", &LanguageButton::selectedObject_)
      .Operation("OnClick", &LanguageButton::OnClick);
}

void LanguageButton::EnableLanguage(bool enable) {
  if (selectedObject_) selectedObject_->SetActive(enable);
}

void LanguageUI::Describe(engine::Type<LanguageUI>& type) {
  type.Base<MenuWindow>().Field("languageButtons", &LanguageUI::languageButtons);
}

void LanguageUI::Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
                      engine::Callback<> OnComplete) {
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  // The exchange yields false only at the first Show, so each button is subscribed to once and a
  // click is not handled several times.
  if (!std::exchange(hasInitialized_, true)) {
    for (const auto button : languageButtons) {
      button->OnLanguageButtonClicked.Add(this, &LanguageUI::OnLanguageButtonClicked);
    }
  }
  // Read at each Show, so a change made elsewhere is picked up.
  HandleSelectedButton(Localization::Instance()->SelectedLanguage());
}

void LanguageUI::HandleSelectedButton(int languageIndex) {
  // Buttons with another index lose their mark in the same pass; an index that no button has
  // leaves none marked.
  for (const auto button : languageButtons) button->EnableLanguage(button->LanguageIndex() == languageIndex);
}

void LanguageUI::OnLanguageButtonClicked(int languageIndex) {
  HandleSelectedButton(languageIndex);
  SetLanguage(languageIndex);
}

void LanguageUI::SetLanguage(int languageIndex) {
  Localization::Instance()->SetSelectedLanguage(languageIndex);
}
