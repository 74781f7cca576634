#include "levels/playtest.h"

#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/render/particles/particle_system.h"
#include "foundation/save/save_manager.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"

namespace levels {
namespace {

using Game = CustomManagers::VantorCustom_GameController;
using Level = CustomManagers::VantorCustom_LevelController;

/// Nobody watches, so a frame may be as long as a tile's flight.
constexpr double kFrameSeconds = 0.33;
constexpr int kMostFramesToWait = 200;

bool HasBoardAppeared() { return Level::Instance()->IsLevelLoaded() && !Level::Instance()->IsBusy(); }

bool HasDockSettled() {
  const DockBase& dock = *Level::Instance()->Dock();
  return std::ranges::none_of(dock.Elements(), [&](auto element) {
    return dock.CountTiles(element.template As<TileBehavior>()) >= Pipkin::LevelData::kSetSize;
  });
}

/// Frames this long stop some effects before they have begun. Those never end, and would slow every later
/// deal.
void SweepUpParticles() {
  for (const auto effect : engine::FindComponents<engine::ParticleSystem>()) {
    if (effect->stopAction == engine::ParticleStopAction::Deactivate) effect->GetObject().SetActive(false);
  }
}

}  // namespace

// At the first level index, with both tutorial levels done, the game goes straight to the table and no pop-up
// interrupts.
Playtest::Playtest(engine::Engine& game) : game_(game) {
  for (const char* flag :
       {TutorialController::HasFinishedFirstTutorialKey, TutorialController::HasFinishedSecondTutorialKey})
    SaveManager::SetPersistentVariable(TutorialController::TutorialKey, flag, true);
  RunUntil(&Game::IsGameActive);
}

Tally Playtest::Play(int levelIndex, int deals, Player player) {
  Tally tally;
  for (int deal = 0; deal < deals; ++deal) {
    engine::Random::Seed(std::uint64_t(levelIndex) << 32 | unsigned(deal));
    Deal(levelIndex);
    ++(tally.*PlayOut(player));
  }
  return tally;
}

void Playtest::Deal(int levelIndex) {
  VantorFramework::MenuController::Instance()->MenuSystem()->CloseAll();
  SweepUpParticles();
  Game::LoadChapterLevel(levelIndex, {});
  RunUntil(&HasBoardAppeared);
}

// It stops before the last triple, which cannot fail, and so spares itself the celebration and the saving.
int Tally::*Playtest::PlayOut(Player player) {
  const Level& level = *Level::Instance();
  while (Game::IsGameActive()) {
    const TileList board = level.GetActiveTiles(false);
    const auto choice = player(LookAt(level, board));
    if (!choice) return &Tally::stuck;
    if (std::ssize(board) + std::ssize(level.Dock()->Elements()) <= Pipkin::LevelData::kSetSize)
      return &Tally::won;
    board[*choice]->OnObjectClicked();
    RunUntil(&HasDockSettled);
  }
  return level.Dock()->IsEmpty() ? &Tally::won : &Tally::lost;
}

void Playtest::RunUntil(bool (*condition)()) {
  for (int frame = 0; frame < kMostFramesToWait; ++frame) {
    game_.RunFrame(kFrameSeconds);
    if (condition()) return;
  }
  throw std::runtime_error("the game did not come to rest");
}

}  // namespace levels
