/*
 * Puts the game into a known state for the puzzle tests and plays it through taps. The constructor
 * loads the main scene and returns once a level is loaded; after that, `Lay` can replace the board
 * as often as a test likes. The win, lose and undo-tip helpers build on it, laying a row and
 * tapping its tiles one by one.
 */
#include "puzzle_rig.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "meta/levels/world_level_controller.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "shell/windows/menu_controller.h"
#include "support/tips.h"

namespace test {

PuzzleRig::PuzzleRig(int levelIndex, const SandboxOptions& options) : Sandbox(options) {
  // The saved values go in before the scene is loaded, so that it starts at this level with both
  // tutorials behind it.
  Set("Chapters/CurrentLevelIndex", std::to_string(levelIndex));
  Set("Tutorial/hasFinishedTutorial", "True");
  Set("Tutorial/hasFinishedFurniTutorial", "True");
  SkipTips(*this);
  engine::Scenes::Load("MainGame");
  RunFrames(3);
  if (WorldLevelController::Instance->CanShowWorld(levelIndex)) Game::Instance()->PlayCurrentLevel();
  WaitUntil([](const drive::View&) { return Level().IsLevelLoaded(); });
}

CustomManagers::VantorCustom_LevelController& PuzzleRig::Level() {
  return *CustomManagers::VantorCustom_LevelController::Instance();
}

void PuzzleRig::Lay(const std::vector<Rows>& layers,
                    const std::map<std::array<int, 3>, Pipkin::TileEffectType>& effects) {
  auto level = std::make_unique<Pipkin::LevelData>();
  auto placed = std::make_unique<Pipkin::PreloadedLevelData>();
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    auto& rows = level->layers.emplace_back().rows;
    for (int y = 0; y < std::ssize(layers[layer]); ++y) {
      auto& cells = rows.emplace_back().cells;
      // `x` moves on for a '.' too, so a gap keeps its column: in "A.B" the B stands at x = 2.
      for (int x = 0; const char kind : layers[layer][y]) {
        const auto effect =
            effects.contains({x, y, layer}) ? effects.at({x, y, layer}) : Pipkin::TileEffectType::None;
        // Kinds count from 'A', so 'C' is kind 2. A '.' gets a cell marked as empty and no tile.
        if (kind != '.') placed->tiles.push_back({{x, y, layer}, kind - 'A', effect, nullptr});
        cells.push_back({kind != '.'});
        ++x;
      }
    }
  }
  Game::LoadCustomLevel(*level, *placed, {}, true, {});
  // The rig owns both assets until it is destroyed, those of earlier boards included.
  laid_.push_back(std::move(level));
  laid_.push_back(std::move(placed));
  WaitUntil([](const drive::View&) { return !Level().IsBusy(); });
}

// The second layer is one cell shorter and empty: "AAA" lies over "..". `kinds` must not be empty,
// as `size() - 1` would wrap around.
void PuzzleRig::LayRow(const std::string& kinds) { Lay({{kinds}, {std::string(kinds.size() - 1, '.')}}); }

void PuzzleRig::TapTile(engine::Ref<TileBehavior> tile) {
  Tap(engine::Screen::ToDisplay(engine::Camera::Main()->WorldToScreenPoint(tile->GetTransform().Position())));
}

void PuzzleRig::TapRow(std::initializer_list<int> columns, double seconds) {
  for (const int x : columns) {
    TapTile(TileAt(x));
    RunSeconds(seconds);
  }
}

void PuzzleRig::WinAtOnce() {
  LayRow("AAA");
  TapRow({0, 1, 2}, 0.2);
  RunFramesUntil([this] { return Shows("Win"); });
}

void PuzzleRig::LoseAtOnce() {
  // Seven different kinds can't make a triple, so each tile taken stays in the dock.
  LayRow("ABCDEFG");
  TapRow({0, 1, 2, 3, 4, 5, 6}, 0.2);
  RunFramesUntil([this] { return Shows("Lose"); });
}

void PuzzleRig::ReviveFromLose() {
  TapButton("ContinueButton");
  TapButton("Collect");
}

void PuzzleRig::MakeTheUndoTipDue() {
  LayRow("ABCABC");
  // The constructor has skipped the tips, so this one is marked as unseen again, and
  // `InitTutorials` runs after that and before the tap.
  Set("Tutorial/hasSeenUndoPopUp", "False");
  engine::FindComponent<PopUpsTutorial>()->InitTutorials();
  TapRow({0}, 0);
}

std::string PuzzleRig::DockLetters() {
  std::string letters;
  // The reverse of the `kind - 'A'` in `Lay`: element ID 2 gives 'C'.
  for (const auto element : Dock().Elements()) letters += static_cast<char>('A' + element->UniqueElementID());
  return letters;
}

bool PuzzleRig::Shows(std::string_view window) {
  return VantorFramework::MenuController::Instance()->IsWindowShowing(window);
}

std::vector<std::string> PuzzleRig::LevelEvents() {
  std::vector<std::string> events;
  for (AnalyticsEvent& event : Events()) {
    const bool isOurs =
        event.name == "StartLevel" || event.name == "CompleteLevel" || event.name == "FailLevel";
    if (isOurs) events.push_back(event.name + " " + event.params["level_id"]);
  }
  return events;
}

}  // namespace test
