#pragma once

#include "puzzle/windows/choice_window.h"

namespace engine {
class Image;
}

/// The window "Lose": play again, or go on after a video.
class LoseUI : public ChoiceWindow {
 public:
  static void Describe(engine::Type<LoseUI>& type);

  void PlayAgain();
  void Reactivate();
  /// No power-ups are on offer here.
  void GetPowerUps() {}

 private:
  void OnOpened() override;

  /// The pictures of the tiles that going on would put back, from the left. Each sits on its own tile.
  std::vector<engine::Ref<engine::Image>> returnedTiles_;
};
