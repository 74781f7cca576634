/*
 * Checks the simulated players at three levels: what they can see of a laid board, which tile the
 * hurried one picks from a given view, and how whole games end on an easy and on a hopeless level.
 */
#include "levels/playtest.h"

#include "../puzzle/puzzle_rig.h"
#include "levels/hurried.h"
#include "levels/sight.h"
#include "levels/strategy.h"
#include "puzzle/data/level_database.h"

namespace {

using namespace testing;
using levels::SeenTile;
using Pipkin::TileEffectType;

// A smaller layer number lies higher on the board.
SeenTile Free(int kind, int layer) { return {.kind = kind, .isFree = true, .layer = layer}; }
SeenTile Covered(int kind) { return {.kind = kind, .layer = 3, .coveredBy = {0}}; }
// It has no kind, which is how a view shows a tile whose picture is hidden.
SeenTile FaceDown(int layer) { return {.isFree = true, .layer = layer}; }

TEST(Playtest, SeesNeitherFaceDownNorBuriedPictures) {
  test::PuzzleRig game;
  game.Lay({{"A...."}, {"BC.."}, {"DEFGH"}},
           {{{3, 0, 2}, TileEffectType::Unknown}, {{4, 0, 2}, TileEffectType::Crate}});
  std::string told;
  for (const levels::SeenTile& tile : levels::LookAt(game.Level(), game.Level().GetActiveTiles(false)).tiles)
    told += tile.kind ? static_cast<char>('A' + *tile.kind) : '?';
  // The letters come in the order laid. G and H carry the effects, at 3 and 4 in the last layer; D
  // and E are the buried ones.
  EXPECT_EQ(told, "ABC??F??");
}

TEST(Playtest, AHurriedPlayerMakesTriplesThenTakesWhatTheyHoldThenWhatTheySee) {
  // `choice` is an index into `tiles`, or none when no tile is free.
  struct Case {
    const char* what;
    std::vector<SeenTile> tiles;
    std::vector<int> dock;
    std::optional<int> choice;
  };
  // In the third case kind 0 is in view three times but free only once, while kind 1 is free
  // twice, so kind 1 wins; index 4 lies on layer 1, above index 3 on layer 2. In the second, kind
  // 2 is held most, but its only tile is covered, so kind 1 is taken.
  const Case cases[] = {
      {"a triple, though low and seldom seen",
       {Free(1, 0), Free(1, 0), Free(1, 1), Free(0, 3)},
       {0, 0, 1},
       3},
      {"the kind held most of", {Free(3, 0), Free(3, 0), Free(1, 2), Covered(2)}, {1, 2, 2}, 2},
      {"the kind seen most of, the highest first",
       {Free(0, 0), Covered(0), Covered(0), Free(1, 2), Free(1, 1), Free(2, 1)},
       {4},
       4},
      {"a picture before a face-down tile", {FaceDown(0), Free(5, 2)}, {}, 1},
      {"the highest face-down tile", {FaceDown(2), FaceDown(1), Covered(0)}, {0}, 1},
      {"nothing", {Covered(0), Covered(1)}, {}, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(levels::ChooseHurriedly({.tiles = test.tiles, .dock = test.dock}), test.choice) << test.what;
  }
}

TEST(Playtest, WinsAnEasyLevelAndLosesItWithFarTooManyKinds) {
  test::Sandbox game({.scene = "MainGame"});
  levels::Playtest playtest(game.GetEngine());
  constexpr int kLastIndex = 99;
  const auto level =
      engine::Assets::Load<Pipkin::LevelDatabase>("Puzzle/LevelDatabase")->GetLevel(kLastIndex);
  // Changes the loaded level itself, so the test relies on Play using that same object.
  level->elementsPerLevel = 30;
  EXPECT_EQ(playtest.Play(kLastIndex, 2, levels::ChooseTile).lost, 2);
  level->elementsPerLevel = 3;
  EXPECT_EQ(playtest.Play(kLastIndex, 2, levels::ChooseTile).won, 2);
}

}  // namespace
