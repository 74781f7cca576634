#include "levels/playtest.h"

#include "../puzzle/puzzle_rig.h"
#include "levels/sight.h"
#include "puzzle/data/level_database.h"

namespace {

using namespace testing;
using Pipkin::TileEffectType;

TEST(Playtest, SeesNeitherFaceDownNorBuriedPictures) {
  test::PuzzleRig game;
  game.Lay({{"A...."}, {"BC.."}, {"DEFGH"}},
           {{{3, 0, 2}, TileEffectType::Unknown}, {{4, 0, 2}, TileEffectType::Crate}});
  std::string told;
  for (const levels::SeenTile& tile : levels::LookAt(game.Level(), game.Level().GetActiveTiles(false)).tiles)
    told += tile.kind ? static_cast<char>('A' + *tile.kind) : '?';
  EXPECT_EQ(told, "ABC??F??");
}

TEST(Playtest, WinsAnEasyLevelAndLosesItWithFarTooManyKinds) {
  test::Sandbox game({.scene = "MainGame"});
  levels::Playtest playtest(game.GetEngine());
  constexpr int kLastIndex = 99;
  const auto level =
      engine::Assets::Load<Pipkin::LevelDatabase>("Puzzle/LevelDatabase")->GetLevel(kLastIndex);
  level->elementsPerLevel = 30;
  EXPECT_EQ(playtest.Play(kLastIndex, 2).lost, 2);
  level->elementsPerLevel = 3;
  EXPECT_EQ(playtest.Play(kLastIndex, 2).won, 2);
}

}  // namespace
