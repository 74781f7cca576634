#pragma once

#include <string>
#include <vector>

#include "online/firebase/singleton.h"

namespace engine {
class Canvas;
class InputField;
}  // namespace engine

/// The testers' on-screen keyboard. Keys edit its own display, which is handed to the field when it closes.
class VirtualKeyBoard : public GlimFirebase::Singleton<VirtualKeyBoard> {
 public:
  using Rows = std::vector<engine::Ref<engine::SceneObject>>;

  static void Describe(engine::Type<VirtualKeyBoard>& type);

  /// The field on the event system's selected object, if any.
  static engine::Ref<engine::InputField> SelectedField();

  bool isShowing = false;
  /// The field that a macro's text comes from or goes to. The recorder and the player use the first slot;
  /// a field that other code has put in the second goes before it.
  engine::Ref<engine::InputField> tmpField, legacyField;
  engine::Ref<engine::InputField> InputFieldSelected, InputFieldDisplay;
  engine::Ref<engine::SceneObject> BackgroundPanel;
  /// Whether the case key will next give small letters.
  bool Minus = false;
  Rows NumericLines, AlphabeticLines, SymbolsLines;
  engine::Ref<engine::Canvas> vkCanvas;
  /// Its scale while it is open.
  float ScaleAnim = 1;

  engine::Ref<engine::InputField> EditedField() const { return legacyField ? legacyField : tmpField; }

  /// Opens for the selected field; nothing when there is none.
  void ShowKeyBoard();
  void HideKeyBoard();
  void SetInputFieldSelected() { InputFieldSelected = SelectedField(); }

  /// `c` is one character of UTF-8.
  void AddCharToInput(const std::string& c);
  void RemoveChar();
  void ToogleMayusMinusAllKeys();
  void EnableNumeric() { ShowOnly(NumericLines); }
  void EnableSymbols() { ShowOnly(SymbolsLines); }
  void EnableAlphabetic() { ShowOnly(AlphabeticLines); }

 private:
  void OnCreate() override;

  void Mirror(engine::InputField& field);
  void ReleaseField();
  void SetShowing(bool showing);
  void ShowOnly(const Rows& shown);
};
