/*
 * Turns the flags set on a key into one click handler. On start the key finds the keyboard among
 * its parents, settles its character and subscribes the handler that Action picks. The flags are
 * read for this once, so changing them later does not change what the key does.
 */
#include "qa/keyboard/keyboard_button_key.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "qa/keyboard/virtual_key_board.h"

void KeyboardButtonKey::Describe(engine::Type<KeyboardButtonKey>& type) {
  type.Field("Char", &KeyboardButtonKey::Char)
      .Field("IsChar", &KeyboardButtonKey::IsChar)
      .Field("BackspaceKey", &KeyboardButtonKey::BackspaceKey)
      .Field("EnterKey", &KeyboardButtonKey::EnterKey)
      .Field("MayusKey", &KeyboardButtonKey::MayusKey)
      .Field("SpaceKey", &KeyboardButtonKey::SpaceKey)
      .Field("NumbersKey", &KeyboardButtonKey::NumbersKey)
      .Field("AlphabethKey", &KeyboardButtonKey::AlphabethKey)
      .Field("SymbolsKey", &KeyboardButtonKey::SymbolsKey)
      .Field("HideKey", &KeyboardButtonKey::HideKey);
}

void KeyboardButtonKey::SetChar(std::string character) {
  Char = std::move(character);
  // Inactive labels are included because the case key also rewrites keys in rows that are hidden
  // at the time.
  GetComponentInChildren<engine::Label>(engine::Inactive::Include)->text = Char;
}

void KeyboardButtonKey::OnStart() {
  // This must come before Action, which binds its callbacks to the keyboard found here.
  keyBoard = GetComponentInParent<VirtualKeyBoard>();
  if (IsChar) {
    SetChar(Char);
  } else {
    // A key that is not a character key loses whatever Char it was given; the space key gets a
    // blank.
    Char = std::string(SpaceKey ? " " : "");
  }
  GetComponentInChildren<engine::Button>()->onClick.Add(Action());
}

engine::Callback<> KeyboardButtonKey::Action() {
  // Char is read at the press and not now, so a key that the case key has turned from "a" into "A"
  // types "A".
  engine::Callback<> type{this, [this] { keyBoard->AddCharToInput(Char); }};
  if (IsChar) return type;
  if (BackspaceKey) return {keyBoard, &VirtualKeyBoard::RemoveChar};
  if (EnterKey) return {keyBoard, &VirtualKeyBoard::HideKeyBoard};
  if (MayusKey) return {keyBoard, &VirtualKeyBoard::ToogleMayusMinusAllKeys};
  if (SpaceKey) return type;
  if (NumbersKey) return {keyBoard, &VirtualKeyBoard::EnableNumeric};
  if (AlphabethKey) return {keyBoard, &VirtualKeyBoard::EnableAlphabetic};
  if (SymbolsKey) return {keyBoard, &VirtualKeyBoard::EnableSymbols};
  if (HideKey) return {keyBoard, &VirtualKeyBoard::HideKeyBoard};
  return {};
}
