#include "engine/core/random_generator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "meta/chapters/chapters_manager.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "puzzle_rig.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/window_ids.h"
#include "support/monkey.h"

namespace {

using test::Game;
using test::PuzzleRig;

/// Free of ads, so that a revive can fall on any frame.
const test::SandboxOptions kWithoutAds{
    .files = {{"config/ADSettings.json", R"({"$type": "ADSettings", "ShowADs": false})"}}};

/// A frantic player, who may do anything that the screen offers in any frame.
class RandomPlay : public testing::TestWithParam<int> {
 protected:
  /// It has all four effects.
  static constexpr int kLevelIndex = 19;
  static constexpr int kFrameLimit = 20000;

  static test::SandboxOptions Options() {
    test::SandboxOptions options = kWithoutAds;
    options.seed = GetParam();
    return options;
  }

  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

  /// Not while the level is being lost, when its buttons take no tap.
  static bool OffersPowerUps() {
    using namespace VantorFramework;
    return MenuController::Instance()
        ->GetWindowByID(WindowIDs::INGAME_GAME_WINDOW_ID)
        ->myCanvasGroup()
        ->interactable;
  }

  void Act() {
    if (game_.Shows("Lose")) {
      if (!OneIn(5)) return;
      if (OneIn(30)) {
        Game::ReplayLevel();
        lastDock_.clear();  // The old board goes as a whole, and its tiles come back in the new one.
        lastInPlay_.clear();
      } else {
        Game::Revive();
      }
    } else if (game_.Shows("Pause")) {
      if (OneIn(15)) Game::ResumeGame(true);
    } else if (OneIn(game_.Level().GetActiveTiles(false).empty() ? 10 : 150)) {
      Game::PauseGame();
    } else if (OneIn(25)) {
      if (OffersPowerUps()) VantorCustom_PUController::UsePowerUp(static_cast<PUType>(random_.Range(0, 4)));
    } else if (OneIn(4)) {
      TapSomething();
    }
  }

  /// Mostly a kind that the dock holds, so that the level gets somewhere; else any tile, even a covered one.
  void TapSomething() {
    TileList tiles = OneIn(4) ? game_.Level().GetActiveTiles(false) : game_.Level().GetClickableTiles();
    if (tiles.empty()) return;
    auto tile = tiles[random_.Range(0, static_cast<int>(tiles.size()))];
    for (const auto other : tiles) {
      if (other->IsFree() && game_.Dock().CountTiles(other) > game_.Dock().CountTiles(tile)) tile = other;
    }
    game_.TapTile(tile);
  }

  void CheckEveryTile() {
    const auto& level = game_.Level();
    TileList inPlay = level.GetLevelRepresentation()->Tiles();
    for (const auto tile : inPlay) ASSERT_TRUE(!tile->IsSubmitted() && level.GetTile(*tile) == tile);
    for (const auto element : game_.Dock().Elements()) inPlay.push_back(element.As<TileBehavior>());
    for (const auto tile : level.ReturningTiles()) inPlay.push_back(tile);

    std::set<TileBehavior*> distinct;
    std::map<Pipkin::TileKind, int> remaining;
    for (const auto tile : inPlay) {
      ASSERT_TRUE(distinct.insert(tile.Get()).second) << "a tile is in two places";
      ++remaining[tile->GetTileData()];
    }
    for (TileBehavior* gone : lastInPlay_) {
      ASSERT_TRUE(distinct.contains(gone) || lastDock_.contains(gone)) << "a tile left other than by a match";
    }
    lastInPlay_ = distinct;
    lastDock_.clear();
    for (const auto element : game_.Dock().Elements()) lastDock_.insert(element.As<TileBehavior>().Get());
    for (const auto& [kind, count] : remaining) ASSERT_EQ(count % 3, 0) << kind->tileTemplate->Name();
    ASSERT_EQ(engine::FindComponents<TileBehavior>().size(), inPlay.size());
    framesEmpty_ = inPlay.empty() && !game_.Shows("Pause") && !game_.Shows("Lose") ? framesEmpty_ + 1 : 0;
    ASSERT_LT(framesEmpty_, 5) << "an empty board without a win";
  }

  PuzzleRig game_{kLevelIndex, Options()};
  engine::RandomGenerator random_{static_cast<std::uint64_t>(GetParam())};
  int framesEmpty_ = 0;
  /// As the last frame left them, so that a tile is seen to leave only from the dock.
  std::set<TileBehavior*> lastInPlay_;
  std::set<TileBehavior*> lastDock_;
};

TEST_P(RandomPlay, KeepsEveryTileInOnePlaceAndEndsInAWin) {
  while (!game_.Shows("Win")) {
    ASSERT_LT(engine::Time::FrameCount(), kFrameLimit) << "stuck with " << game_.Send("look");
    Act();
    game_.RunFrames();
    ASSERT_NO_FATAL_FAILURE(CheckEveryTile()) << "in frame " << engine::Time::FrameCount();
  }
  EXPECT_EQ(ChaptersManager::Instance->CurrentLevelIndex(), kLevelIndex + 1);
  EXPECT_TRUE(game_.Look().tiles.empty() && game_.Dock().IsEmpty());
}

/// Eight seeds, or as many times more as the soak asks for, from the soak's seed on.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Range(test::SoakSeed(), test::SoakSeed() + 8 * test::SoakFactor()));

}  // namespace
