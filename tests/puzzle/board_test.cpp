#include "engine/render/cameras/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/spawn/level_spawn_animation.h"
#include "puzzle/tiles/effects/linked_tile_effect.h"
#include "puzzle/tiles/tile_effect.h"
#include "puzzle_rig.h"

namespace {

using Effect = Pipkin::TileEffectType;
using test::PuzzleRig;

/// Whether each tile's covered state is what its place on the screen says.
void ExpectCoverAsItLooks() {
  const auto tiles = PuzzleRig::Level().GetActiveTiles(false);
  const engine::Vec2 reach = PuzzleRig::Level().Scaler()->TileSize() * 0.9F;
  for (const auto tile : tiles) {
    const bool looksCovered = std::ranges::any_of(tiles, [&](auto other) {
      const engine::Vec3 apart = glm::abs(other->GetTransform().Position() - tile->GetTransform().Position());
      return other->LayerID() < tile->LayerID() && apart.x < reach.x && apart.y < reach.y;
    });
    EXPECT_EQ(tile->IsClickable(), !looksCovered) << tile->GetElementPosition().ToString();
    EXPECT_EQ(tile->GetTransform().LocalScale(), engine::Vec3(1));
  }
}

TEST(Board, CoversWhatLiesBeneathWhicheverSizeIsTheBigger) {
  PuzzleRig game;
  const test::Rows small{"A..", "..B"};
  const test::Rows big{"ABCD", "AB.D", "ABCD"};
  for (const auto& layers : {std::vector{small, big},
                             {{"....", "...A", "B..."}, {"ABC", "ABC"}},
                             {{"....", "....", ".A.A"}, small, big}}) {
    game.Lay(layers);
    ExpectCoverAsItLooks();
    game.TapTile(game.Level().GetClickableTiles().front());
    ExpectCoverAsItLooks();
  }
}

TEST(Board, EverySpawnAnimationEndsWithTheBoardInPlace) {
  PuzzleRig game;
  InstantSpawnAnimation instant;
  LayerSpawnAnimation layers;
  ShuffleSpawnAnimation shuffle;
  SimpleSpawnAnimation simple;
  const auto shipped = game.Level().levelSpawnAnimation;
  for (LevelSpawnAnimation* animation :
       std::initializer_list<LevelSpawnAnimation*>{&instant, &layers, &shuffle, &simple}) {
    game.Level().levelSpawnAnimation = animation;
    game.Lay({{"...", ".A.", "..."}, {"AB", ".B"}, {"ABC", "ABC", "ABC"}});
    ExpectCoverAsItLooks();
    EXPECT_NEAR(game.TileAt(1, 1)->GetTransform().Position().x, 0, 1e-3);
  }
  game.Level().levelSpawnAnimation = shipped;
}

// A tile that looks uncovered must take a tap, so none does before the board takes taps.
TEST(Board, EverySpawnAnimationLightsTheTilesAsTheBoardStartsTakingTaps) {
  PuzzleRig game;
  InstantSpawnAnimation instant;
  LayerSpawnAnimation layers;
  ShuffleSpawnAnimation shuffle;
  SimpleSpawnAnimation simple;
  const auto shipped = game.Level().levelSpawnAnimation;
  const std::map<std::string, LevelSpawnAnimation*> animations{
      {"instant", &instant}, {"layers", &layers}, {"shuffle", &shuffle}, {"simple", &simple}};
  for (const auto& [name, animation] : animations) {
    game.Level().levelSpawnAnimation = animation;
    game.Level().LoadLevelByChapter(3, {});
    std::optional<int> litWhileAppearing;
    for (int frame = 0; frame < 300 && game.Level().IsBusy(); ++frame, game.RunFrames(1)) {
      const auto tiles = game.Level().GetActiveTiles(false);
      if (!litWhileAppearing && std::ranges::any_of(tiles, &TileBehavior::IsClickable))
        litWhileAppearing = frame;
    }
    EXPECT_EQ(litWhileAppearing, std::nullopt) << name;
    EXPECT_FALSE(game.Level().IsBusy());
    EXPECT_TRUE(RaycastController::IsActive());
    ExpectCoverAsItLooks();
  }
  game.Level().levelSpawnAnimation = shipped;
}

TEST(Board, TakesATapInItsFrameUnlessTheTileIsCoveredOrStillAppearing) {
  PuzzleRig game;
  game.Level().LoadLevelByChapter(3, {});
  game.RunSeconds(0.4);
  const auto top = game.Level().GetLevelRepresentation()->Tiles().front();
  game.TapTile(top);
  EXPECT_FALSE(top->IsSubmitted());

  game.Lay({{"A.", ".."}, {"BC.", "...", "..."}});
  const engine::Vec3 rest = game.TileAt(0, 0, 1)->GetTransform().Position();
  for (int taps = 0; taps < 3; ++taps) game.TileAt(0, 0, 1)->OnObjectClicked(), game.RunFrames(2);
  game.RunSeconds(0.2);
  EXPECT_EQ(game.DockLetters(), "");
  EXPECT_EQ(game.TileAt(0, 0, 1)->GetTransform().Position(), rest);
  game.TapRow({0}, 0);
  game.TapTile(game.TileAt(0, 0, 1));
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(Board, FollowsTheWindowAsItIsResized) {
  PuzzleRig game(19);
  game.TapTile(game.Level().GetClickableTiles().front());
  game.RunSeconds(0.5);
  const engine::Vec2 sizeBefore = game.Level().Scaler()->TileSize();
  game.GetHost().SetResolution({450, 1050});
  game.RunFrames(4);
  EXPECT_GT(game.Level().Scaler()->TileSize().x, sizeBefore.x);
  ExpectCoverAsItLooks();
  EXPECT_NEAR(game.Dock().Elements().front()->RootTransform().Position().y,
              game.Dock().GetTransform().Position().y, 0.1);
  const auto tile = game.Level().GetClickableTiles().front();
  game.TapTile(tile);
  EXPECT_TRUE(tile->IsSubmitted());
}

class BoardOnScreens : public testing::TestWithParam<engine::Vec2Int> {};

TEST_P(BoardOnScreens, LiesBetweenTheKitchenAndTheDockInFewDrawCalls) {
  PuzzleRig game(19, {.size = GetParam()});
  const engine::Vec2 half = engine::Camera::Main()->ViewSizeAt(0) / 2.0F;
  const auto boundsOf = [](const char* name) {
    return engine::FindObject(name)->GetComponent<engine::SpriteRenderer>()->Bounds();
  };
  EXPECT_GT(boundsOf("Tray").y, -half.y + 2.9F);
  for (const auto tile : game.Level().GetActiveTiles(false)) {
    const engine::Rect plate = tile->backgroundSpriteRenderer->Bounds();
    EXPECT_GT(plate.width, 1.25F);
    EXPECT_LT(std::max(-plate.x, plate.Max().x), half.x);
    EXPECT_GT(plate.y, boundsOf("Tray").Max().y);
    EXPECT_LT(plate.Max().y, boundsOf("Counter").y);
  }
  const test::TemporaryFolder folder;
  game.Shot(folder.Path() / "level.png");
  EXPECT_LT(engine::GetSystem<engine::RenderSystem>().DrawCalls(), 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardOnScreens,
                         testing::Values(engine::Vec2Int(720, 960), engine::Vec2Int(540, 960),
                                         engine::Vec2Int(450, 1050)),
                         [](const auto& shape) { return std::to_string(shape.param.x); });

TEST(TileEffects, IceTakesThreeOtherTilesAndACrateOneAfterItIsUncovered) {
  PuzzleRig game;
  game.Lay({{"A.BCDE"}, {"F....GH", "......."}}, {{{0, 0, 1}, Effect::Crate}, {{2, 0, 0}, Effect::Ice}});
  const auto crate = game.TileAt(0, 0, 1);
  game.TapRow({2, 0});
  game.TapTile(crate);
  EXPECT_EQ(game.DockLetters(), "A");
  EXPECT_FALSE(crate->iconSpriteRenderer->Enabled());

  game.TapRow({3, 2});
  EXPECT_TRUE(crate->iconSpriteRenderer->Enabled());
  EXPECT_EQ(crate->backgroundSpriteRenderer->sprite->Path(), "board/tile");
  game.TapTile(crate);
  game.TapRow({2});
  EXPECT_EQ(game.DockLetters(), "ACFB");
}

TEST(TileEffects, GiveWayWhenNothingElseCouldBeTaken) {
  PuzzleRig game;
  game.Lay({{"ABBB"}, {"..."}},
           {{{1, 0, 0}, Effect::Ice}, {{2, 0, 0}, Effect::Ice}, {{3, 0, 0}, Effect::Ice}});
  game.TapRow({0, 1});
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(TileEffects, LinkedTilesGoTogetherAndTheOneThatMatchesFirst) {
  PuzzleRig game;
  game.Lay({{"AB.BB.C.C"}, {"........"}}, {{{0, 0, 0}, Effect::Link}, {{6, 0, 0}, Effect::Link}});
  EXPECT_FALSE(game.TileAt(6)->Effect());
  EXPECT_FALSE(game.TileAt(1)->IsShuffleAllowed());
  game.TapRow({3, 4});
  game.TileAt(0)->OnObjectClicked();
  EXPECT_EQ(game.DockLetters(), "BBB");
  game.RunFrames(2);
  EXPECT_EQ(game.DockLetters(), "BBBA");
}

TEST(TileEffects, ALinkWaitsForBothAndSendsItsPartnerOnlyOnce) {
  PuzzleRig game;
  game.Lay({{".C"}, {"AB.", "..."}}, {{{0, 0, 1}, Effect::Link}});
  game.TapTile(game.TileAt(0, 0, 1));
  EXPECT_EQ(game.DockLetters(), "");
  game.Level().SubmitElements({game.TileAt(0, 0, 1), game.TileAt(1, 0, 1)});
  game.RunSeconds(0.5);
  EXPECT_EQ(game.DockLetters(), "AB");
}

TEST(TileEffects, ALinkThatACoverHoldsLooksHeldAndShowsItsTieOverTheCover) {
  PuzzleRig game;
  game.Lay({{".C"}, {"AB.", "..."}}, {{{0, 0, 1}, Effect::Link}});
  const auto tied = game.TileAt(0, 0, 1);
  const auto partner = game.TileAt(1, 0, 1);
  const auto cover = game.TileAt(1, 0, 0);
  const auto link = tied->Effect().As<LinkedTileEffect>()->linkSpriteRenderer;
  ASSERT_TRUE(tied->IsClickable() && !partner->IsClickable());
  const auto expectHeld = [&](const char* when, bool held) {
    SCOPED_TRACE(when);
    for (const auto tile : {tied, partner}) {
      EXPECT_EQ(tile->iconSpriteRenderer->color, held ? TileBehavior::kCoveredColor : engine::Color::White());
      EXPECT_GT(link->sortingOrder, tile->iconSpriteRenderer->sortingOrder);
    }
    EXPECT_EQ(link->sortingOrder > cover->iconSpriteRenderer->sortingOrder, held);
  };
  expectHeld("at the start", true);
  game.TapTile(cover);
  game.RunSeconds(0.5);
  expectHeld("once the cover is taken", false);
  game.Level().ReturnTiles(1, {});
  game.RunSeconds(0.5);
  expectHeld("once the cover is back", true);
}

TEST(TileEffects, AnUnknownTileShowsItselfInTheDockAndAfterItsPool) {
  PuzzleRig game;
  game.Lay({{"AA"}, {"."}}, {{{0, 0, 0}, Effect::Unknown}, {{1, 0, 0}, Effect::Unknown}});
  const auto tile = game.TileAt(0);
  EXPECT_EQ(tile->iconSpriteRenderer->sprite->Path(), "board/unknown");
  game.TapRow({0});
  EXPECT_EQ(tile->iconSpriteRenderer->sprite->Path(), "tiles/cheese");
  game.LayRow("AA");
  EXPECT_EQ(game.TileAt(1)->iconSpriteRenderer->sprite->Path(), "tiles/cheese");
}

}  // namespace
