/*
 * Takes the player's age from on-screen number buttons or the keyboard. Keystrokes are turned into
 * clicks on the matching buttons, so both ways run the same handlers. Each change goes through
 * ShowAge, which keeps the number, its text and the OK button in step.
 */
#include "online/privacy/age_gate_numpad.h"

#include "engine/core/number_parse.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "online/privacy/ccpa.h"

void AgeGateNumpad::Describe(engine::Type<AgeGateNumpad>& type) {
  type.Field("ageText", &AgeGateNumpad::ageText)
      .Field("numPadButtons", &AgeGateNumpad::numPadButtons)
      .Field("backButton", &AgeGateNumpad::backButton)
      .Field("okButton", &AgeGateNumpad::okButton)
      .Field("agegateUI", &AgeGateNumpad::agegateUI);
}

void AgeGateNumpad::OnCreate() {
  ShowAge(0);
  for (const auto& button : numPadButtons) {
    button->onClick.Clear();
    // The button is captured by value, because the handler runs long after the loop variable has
    // gone.
    button->onClick.Add(this, [this, button] { OnNumberTap(button); });
  }
  backButton->onClick.Clear();
  backButton->onClick.Add(this, &AgeGateNumpad::OnBackTap);
  okButton->onClick.Add(this, &AgeGateNumpad::OnAcceptTap);
}

void AgeGateNumpad::OnFrame() {
  for (const engine::Keystroke& stroke : engine::Input::Keystrokes()) {
    if (stroke.key != engine::Key::None) Press(KeyFor(stroke.key));
    // A typed "7" finds its button here by label; a character that no label matches is ignored.
    for (const char typed : stroke.text) Press(KeyFor(typed));
  }
}

engine::Ref<engine::Button> AgeGateNumpad::KeyFor(engine::Key key) const {
  if (key == engine::Key::Backspace) return backButton;
  if (key == engine::Key::Return) return okButton;
  return nullptr;
}

engine::Ref<engine::Button> AgeGateNumpad::KeyFor(char typed) const {
  for (const auto& button : numPadButtons) {
    if (button->GetComponentInChildren<engine::Label>()->text == std::string_view(&typed, 1)) return button;
  }
  return nullptr;
}

void AgeGateNumpad::Press(engine::Ref<engine::Button> key) {
  // A key does only what a tap could: a hidden, disabled or locked button ignores it. This keeps
  // Return from accepting an age of 0.
  if (!key || !key->IsActiveAndEnabled() || !key->IsInteractable()) return;
  key->ShowPress();
  key->Click();
}

void AgeGateNumpad::OnNumberTap(engine::Ref<engine::Button> button) {
  SetAgeButton(engine::ParseNumber<int>(button->GetComponentInChildren<engine::Label>()->text));
}

// Keeps the last two digits: 42 followed by 7 gives 2 * 10 + 7 = 27. A negative value drops the
// last digit, so 42 becomes 4 and then 0.
void AgeGateNumpad::SetAgeButton(int value) { ShowAge(value < 0 ? ageInt / 10 : ageInt % 10 * 10 + value); }

void AgeGateNumpad::OnAcceptTap() {
  engine::Log("AGE INT {}", ageInt);
  // OK can be pressed only above 0, so the saved age lies between 1 and 99 with one-digit buttons.
  engine::Preferences::SetInt(CCPA::kAgeKey, ageInt);
  (agegateUI ? *agegateUI : GetObject()).SetActive(false);
}

void AgeGateNumpad::ShowAge(int age) {
  ageInt = age;
  ageText->text = age > 0 ? std::to_string(age) : "- -";
  okButton->interactable = age > 0;
}
