/*
 * Edits the text of the selected input field in a display of its own and writes it back on
 * closing. ShowKeyBoard takes hold of the field, copies it to the display and makes the keyboard
 * visible; the keys then work on the display, until HideKeyBoard hands the text over.
 * InputFieldSelected holds the field in between.
 */
#include "qa/keyboard/virtual_key_board.h"

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "qa/keyboard/keyboard_button_key.h"

using engine::InputField;

void VirtualKeyBoard::Describe(engine::Type<VirtualKeyBoard>& type) {
  type.Field("InputFieldDisplay", &VirtualKeyBoard::InputFieldDisplay)
      .Field("BackgroundPanel", &VirtualKeyBoard::BackgroundPanel)
      .Field("NumericLines", &VirtualKeyBoard::NumericLines)
      .Field("AlphabeticLines", &VirtualKeyBoard::AlphabeticLines)
      .Field("SymbolsLines", &VirtualKeyBoard::SymbolsLines)
      .Field("ScaleAnim", &VirtualKeyBoard::ScaleAnim)
      .Operation("ShowKeyBoard", &VirtualKeyBoard::ShowKeyBoard)
      .Operation("HideKeyBoard", &VirtualKeyBoard::HideKeyBoard);
}

engine::Ref<InputField> VirtualKeyBoard::SelectedField() {
  const auto events = engine::EventSystem::Current();
  const auto selected = events ? events->SelectedObject() : nullptr;
  return selected ? selected->GetComponent<InputField>() : nullptr;
}

void VirtualKeyBoard::OnCreate() {
  Singleton::OnCreate();
  // Hiding is done by a scale of zero, not by deactivating this object; SetShowing later works the
  // same way.
  GetTransform().SetLocalScale(engine::Vec3(0));
  vkCanvas = GetComponentInParent<engine::Canvas>();
}

void VirtualKeyBoard::ShowKeyBoard() {
  // A field still held from an earlier opening gets its text first; otherwise the edits would be
  // lost and its listener would stay attached.
  ReleaseField();
  SetInputFieldSelected();
  if (!InputFieldSelected) return;
  InputFieldSelected->hideSoftKeyboard = true;
  Mirror(*InputFieldSelected);
  SetShowing(true);
}

void VirtualKeyBoard::Mirror(InputField& field) {
  InputFieldDisplay->contentType = field.contentType;
  InputFieldDisplay->placeholder->text = field.placeholder ? field.placeholder->text : "";
  // The listener added below reports later changes, so the text already in the field is copied by
  // hand.
  InputFieldDisplay->SetText(field.Text());
  // What a real keyboard types into the field must not be lost when this one closes.
  field.onValueChanged.Add(InputFieldDisplay, &InputField::SetText);
}

void VirtualKeyBoard::HideKeyBoard() {
  ReleaseField();
  // The next opening thus starts with the letters. Minus is left alone, so the keys keep their
  // case.
  EnableAlphabetic();
  SetShowing(false);
}

void VirtualKeyBoard::ReleaseField() {
  // Emptying the member at once makes a second call return without touching the field.
  const auto field = std::exchange(InputFieldSelected, nullptr);
  if (!field) return;
  field->hideSoftKeyboard = false;
  // The listener goes before the text is written back, so that this write is not sent on to the
  // display.
  field->onValueChanged.RemoveAllOf(InputFieldDisplay);
  field->SetText(InputFieldDisplay->Text());
}

void VirtualKeyBoard::SetShowing(bool showing) {
  isShowing = showing;
  GetTransform().SetLocalScale(engine::Vec3(showing ? ScaleAnim : 0));
  BackgroundPanel->SetActive(showing);
}

void VirtualKeyBoard::AddCharToInput(const std::string& c) {
  InputFieldDisplay->SetText(InputFieldDisplay->Text() + c);
}

void VirtualKeyBoard::RemoveChar() {
  // Dropping the last byte would split a character such as "ñ", which takes two bytes in UTF-8, so
  // the deletion is left to a text buffer with its cursor at the end.
  engine::TextBuffer buffer(InputFieldDisplay->Text(), engine::TextBuffer::kEnd);
  buffer.Press(engine::Key::Backspace);
  InputFieldDisplay->SetText(buffer.Text());
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
  for (const auto key : GetComponentsInChildren<KeyboardButtonKey>(engine::Inactive::Include)) {
    if (key->IsChar) key->SetChar(Minus ? engine::ToLower(key->Char) : engine::ToUpper(key->Char));
  }
  // Flipped after the loop, so that all the keys get the same case. It starts as false, so the
  // first press gives capitals and the second small letters.
  Minus = !Minus;
}

void VirtualKeyBoard::ShowOnly(const Rows& shown) {
  for (const Rows* rows : {&NumericLines, &AlphabeticLines, &SymbolsLines}) {
    // Rows are told apart by address, so the argument must be one of the three members; a copy
    // would match none and hide them all.
    for (const auto row : *rows) row->SetActive(rows == &shown);
  }
}
