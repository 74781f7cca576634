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
  /// Where an authored picture's tile sits.
  struct Spot {
    engine::Vec2 position;
    engine::Vec3 angles;
  };

  void OnOpened() override;
  /// Up to three at their authored spots; more, spread over a wider row and smaller, on copies of the first.
  void LayOutPictures(int count);

  /// The pictures of the tiles that going on would put back, from the left. Each sits on its own tile.
  std::vector<engine::Ref<engine::Image>> returnedTiles_;
  std::vector<Spot> authored_;
};
