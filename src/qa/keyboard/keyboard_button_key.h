#pragma once

#include <string>

#include "engine/scene/component.h"

class VirtualKeyBoard;

/// One key of the on-screen keyboard. The first of its flags that is set says what it does.
class KeyboardButtonKey : public engine::Component {
 public:
  static void Describe(engine::Type<KeyboardButtonKey>& type);

  /// One character of UTF-8.
  std::string Char;
  bool IsChar = false, BackspaceKey = false, EnterKey = false, MayusKey = false, SpaceKey = false;
  bool NumbersKey = false, AlphabethKey = false, SymbolsKey = false, HideKey = false;
  engine::Ref<VirtualKeyBoard> keyBoard;

  /// Also shows it on the key.
  void SetChar(std::string character);

 private:
  void OnStart() override;

  engine::Callback<> Action();
};
