/*
 * Splits the language choice between buttons, which report their index through an event, and a
 * window, which marks the chosen one and applies it.
 */
#pragma once

#include "shell/windows/menu_window.h"

/// One choice of the language window.
class LanguageButton : public engine::Component {
 public:
  static void Describe(engine::Type<LanguageButton>& type);

  engine::Event<int> OnLanguageButtonClicked;

  int LanguageIndex() const { return languageIndex_; }
  void OnClick() { OnLanguageButtonClicked.Invoke(languageIndex_); }
  /// Shows or hides the mark of the selected language.
  void EnableLanguage(bool enable);

 private:
  // Compared with the index that Localization reports as selected, so the two must use the same
  // numbering.
  int languageIndex_ = 0;
  /// Optional.
  engine::Ref<engine::SceneObject> selectedObject_;
};

/// The window "Language".
class LanguageUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<LanguageUI>& type);

  std::vector<engine::Ref<LanguageButton>> languageButtons;

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  // Moves the mark only; the language itself is changed by SetLanguage.
  void HandleSelectedButton(int languageIndex);
  void OnLanguageButtonClicked(int languageIndex);
  void SetLanguage(int languageIndex);

 private:
  // Whether the buttons' events have been subscribed to, which the first Show does.
  bool hasInitialized_ = false;
};
