#pragma once

#include "puzzle/windows/choice_window.h"

/// The window "Lose": play again, or go on after a video.
class LoseUI : public ChoiceWindow {
 public:
  static void Describe(engine::Type<LoseUI>& type);

  void PlayAgain();
  void Reactivate();
  /// No power-ups are on offer here.
  void GetPowerUps() {}
};
