#pragma once

#include <gmock/gmock.h>

#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "support/sandbox.h"

namespace test {

using Game = CustomManagers::VantorCustom_GameController;
using Rows = std::vector<std::string>;

/// The shipped "MainGame", in the level of that index, once its board has appeared.
class PuzzleRig : public Sandbox {
 public:
  explicit PuzzleRig(int levelIndex = 3, const SandboxOptions& options = {});

  static CustomManagers::VantorCustom_LevelController& Level();
  static VantorCustom_DockBehavior& Dock() { return *VantorCustom_DockBehavior::Instance(); }

  /// Replaces the board. Layers go from the top down, and their rows from y = 0 up; a letter is a kind.
  void Lay(const std::vector<Rows>& layers,
           const std::map<std::array<int, 3>, Pipkin::TileEffectType>& effects = {});
  /// One row of uncovered tiles.
  void LayRow(const std::string& kinds);

  static engine::Ref<TileBehavior> TileAt(int x, int y = 0, int layer = 0) {
    return Level().GetTile({x, y, layer});
  }
  /// A real press and release, which take two frames.
  void TapTile(engine::Ref<TileBehavior> tile);
  /// Cells of the top layer's first row, each followed by that wait.
  void TapRow(std::initializer_list<int> columns, double seconds = 0.4);

  /// Lays a triple and takes it; returns in the first frame that shows "Win".
  void WinAtOnce();
  /// Lays seven kinds and takes them; returns in the first frame that shows "Lose".
  void LoseAtOnce();
  /// On "Lose": Continue, the video to its end and its Collect, so that the tiles come back.
  void ReviveFromLose();
  /// Takes a tile with the undo tip not yet seen: the tip comes once the tray has settled and the player
  /// rests.
  void MakeTheUndoTipDue();

  /// As the letters of `Lay`.
  static std::string DockLetters();
  bool Shows(std::string_view window);
  /// The level events among the analytics since the last call, as "StartLevel level_3".
  std::vector<std::string> LevelEvents();

 private:
  std::vector<std::unique_ptr<engine::Asset>> laid_;
};

}  // namespace test
