#pragma once

#include <algorithm>

#include "support/level_player.h"
#include "support/sandbox.h"

namespace test {

/// The scene "TemplateGame", on its main menu, with its ads ready.
class TemplateGame : public Sandbox {
 public:
  explicit TemplateGame(SandboxOptions options = {}) : Sandbox(InScene(std::move(options))) { Wait(1.5); }

  bool Reads(const std::string& text) { return std::ranges::count(Look().texts, text) > 0; }
  bool Offers(const std::string& button) {
    return std::ranges::count(Look().buttons, button, &drive::ButtonView::name) > 0;
  }

  /// Taps a button that starts a level, and waits for the board.
  void Play(std::string_view button = "PlayButton") {
    TapButton(button);
    Wait(0.5);
    player_.WaitForBoard();
  }
  /// More than any of its levels has tiles.
  static constexpr int kMostTaps = 500;

  void Win() {
    for (int tap = 0; !Look().tiles.empty() && Look().dock.size() < 7; ++tap) {
      if (tap == kMostTaps) throw std::runtime_error("the level never ends");
      player_.TakeBestTile();
    }
    WaitUntil([this](const drive::View&) { return Offers("NextButton"); });
  }
  void FillDock() {
    for (int tap = 0; tap < 7; ++tap) player_.TakeWorstTile();
  }

 private:
  static SandboxOptions InScene(SandboxOptions options) {
    options.scene = "TemplateGame";
    return options;
  }

  LevelPlayer player_{*this};
};

/// One launch on `data`, which ends by losing the focus.
inline void LaunchTemplateGame(const TemporaryFolder& data, const std::function<void(TemplateGame&)>& play,
                               SandboxOptions options = {}) {
  options.dataFolder = data.Path();
  InOwnProcess([&] {
    TemplateGame game(options);
    play(game);
    game.Do("pause");
  });
}

}  // namespace test
