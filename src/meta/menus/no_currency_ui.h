#pragma once

#include "shell/windows/menu_window.h"

/// The window "NotEnoughGems", which sends a player who is short of Stars to win some.
class NoCurrencyUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<NoCurrencyUI>& type);

  void OnClickPlay();
  void OnClickExit();
  void Play();
  void SwitchToNormalMode();

 private:
  void OnScreenCovered();
};
