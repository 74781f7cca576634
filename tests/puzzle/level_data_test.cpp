/*
 * Checks level files, the dealing of tiles, the tables that choose levels, backgrounds and ranges,
 * and the countdown of a level. Tests that load assets first make a Sandbox, either with small
 * files of their own or with the game's data, and it must be there before Database() is called.
 * Some tests walk the real levels, so an edit to a level can make them fail, while the background
 * and range tests fill plain structs by hand.
 */
#include <gmock/gmock.h>

#include "meta/levels/level_configuration_data.h"
#include "puzzle/board/dealer.h"
#include "puzzle/data/level_database.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/level/gameplay_timer.h"
#include "support/sandbox.h"

namespace {

using namespace Pipkin;
using CustomManagers::VantorCustom_LevelDataBase;
using engine::Assets;
using testing::ElementsAre;

engine::Ref<VantorCustom_LevelDataBase> Database() {
  return Assets::Load<VantorCustom_LevelDataBase>("Puzzle/LevelDatabase");
}

TEST(LevelData, ReadsRowsAsTheyLookAndRefusesOtherMarks) {
  // Rows are written from the top down, but y counts from the bottom: in the second layer "C" ends
  // the last row and so lies at {1, 0, 1}, while the "." above it is {1, 1, 1}. The filled cells
  // are I, #, ? and C, which makes 4.
  test::Sandbox game(
      {.files = {{"levels/good.json", R"({"$type": "LevelData", "layers": [["I"], ["#.", "?C"]]})"},
                 {"levels/ragged.json", R"({"$type": "LevelData", "layers": [["##", "#"]]})"},
                 {"levels/marked.json", R"({"$type": "LevelData", "layers": [["#x"]]})"}}});
  const auto level = Assets::Load<LevelData>("good");
  EXPECT_EQ(level->GetCell({1, 0, 1}).Effect, TileEffectType::Crate);
  EXPECT_FALSE(level->GetCell({1, 1, 1}).IsFilled);
  EXPECT_EQ(level->GetAmountOfFilledCells(), 4);
  EXPECT_ANY_THROW(Assets::Load<LevelData>("ragged"));
  EXPECT_ANY_THROW(Assets::Load<LevelData>("marked"));
}

TEST(LevelData, EveryLevelDealsEachCellOnceInWholeTriples) {
  test::Sandbox game;
  const auto ranges = Assets::Load<LevelConfigurationData>("Puzzle/LevelRanges");
  // Going to twice the number of levels also covers the endless ones that follow the last.
  for (int index = 0; index < 2 * Database()->AmountOfLevels(); ++index) {
    const LevelData& level = *Database()->GetEndlessLevel(index);
    SCOPED_TRACE(level.Path());
    EXPECT_EQ(glm::abs(level.EvenLayerSize() - level.OddLayerSize()), engine::Vec2Int(1, 1));
    const auto kinds =
        Database()->GetTilesPerLevel(level, ranges->GetLevelConfigurationOrLast(index).TilesInChapter);
    std::map<TileKind, int> counts;
    std::set<std::string> cells;
    for (const DealtTile& tile : DealTiles(level, kinds)) {
      ++counts[tile.kind];
      // The insert fails for a cell dealt twice; together with the size check after the loop, this
      // proves that each filled cell is dealt exactly once.
      EXPECT_TRUE(level.GetCell(tile.position).IsFilled && cells.insert(tile.position.ToString()).second);
    }
    EXPECT_EQ(std::ssize(cells), level.GetAmountOfFilledCells());
    for (const auto& [kind, count] : counts) EXPECT_EQ(count % 3, 0);
  }
}

TEST(LevelData, TutorialsHoldThreeTriplesInTheirLevelsCells) {
  test::Sandbox game;
  for (const std::string name : {"tutorial/first", "tutorial/second"}) {
    std::map<int, int> counts;
    for (const auto& tile : Assets::Load<PreloadedLevelData>(name + "_tiles")->tiles) {
      ++counts[tile.tileID];
      EXPECT_TRUE(Assets::Load<LevelData>(name)->GetCell(tile.elementPosition).IsFilled);
    }
    EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, 3))));
  }
}

TEST(Dealer, UsesKindsNearlyEvenlyAndKeepsASetOnNearbyLayers) {
  test::Sandbox game;
  LevelData level;
  // 6 layers of 3 rows by 4 cells make 72 tiles, or 24 triples; shared by 6 kinds that is 4 each,
  // and 2 to 6 pass.
  level.layers.assign(6, Layer{std::vector(3, LayerRow{std::vector(4, CellData{true})})});
  const std::vector kinds(Database()->tiles.begin(), Database()->tiles.begin() + 6);
  for (int deal = 0; deal < 50; ++deal) {
    const auto dealt = DealTiles(level, kinds);
    for (const TileKind& kind : kinds)
      EXPECT_NEAR(std::ranges::count(dealt, kind, &DealtTile::kind) / 3, 4, 2);
    for (std::size_t index = 0; index < dealt.size(); ++index) {
      // index / 3 * 3 is the first tile of the set, 6 for index 7, so the deal must list its
      // triples one after another, each with its lowest layer id first.
      EXPECT_THAT(dealt[index].position.layerId - dealt[index / 3 * 3].position.layerId,
                  testing::AnyOf(0, 1, 2));
    }
  }
}

TEST(LevelDatabase, PastItsEndVisitsEveryRepeatableLevelInTurn) {
  test::Sandbox game;
  std::set<LevelData*> repeatable;
  std::set<LevelData*> visited;
  for (const auto level : Database()->levels) {
    if (level->useInRandomizer) repeatable.insert(level.Get());
  }
  const int end = Database()->AmountOfLevels();
  for (int index = 0; index < std::ssize(repeatable); ++index)
    visited.insert(Database()->GetEndlessLevel(end + index).Get());
  // As many calls as there are repeatable levels reach them all only if none comes twice.
  EXPECT_EQ(visited, repeatable);
  EXPECT_FALSE(Database()->GetLevel(end));
  EXPECT_TRUE(Database()->GetLevel(Database()->GetRandomLevelIndex(end, -1, false))->useInRandomizer);
}

TEST(LevelDatabase, ChoosesTheBackgroundThatThePlayerHasReached) {
  LevelDatabase database;
  database.backgroundData = {{{}, 0, 1}, {{}, 5, 2}, {{}, 10, 3}};
  // An entry counts from one index before its number: 9 reaches the one marked 10, while 8 still
  // gets the one marked 5.
  for (const auto& [reached, id] : {std::pair{3, 1}, {4, 2}, {8, 2}, {9, 3}}) {
    EXPECT_EQ(database.GetLastAvailableBackgroundData(reached).collectionId, id);
  }
  database.backgroundData = {{{}, 5, 1}};
  EXPECT_EQ(database.GetLastAvailableBackgroundData(0).collectionId, 0);
}

TEST(LevelRanges, TheFirstThatHoldsTheIndexWins) {
  LevelConfigurationData ranges;
  ranges.levelConfigurationList = {{0, 10, "a"}, {5, 20, "b"}};
  // Both ends belong to a range, so 10 lies in both and the first wins; 21 lies in neither.
  EXPECT_EQ(ranges.GetLevelConfigurationByIndex(10)->KitchenPrefabPoolKey, "a");
  EXPECT_EQ(ranges.GetLevelConfigurationByIndex(11)->KitchenPrefabPoolKey, "b");
  EXPECT_EQ(ranges.GetLevelConfigurationByIndex(21), nullptr);
  EXPECT_EQ(ranges.GetLevelConfigurationOrLast(21).KitchenPrefabPoolKey, "b");
}

TEST(GameplayTimer, ReportsEachSecondAndItsEndOnce) {
  test::Sandbox game;
  GameplayTimer timer;
  std::vector<int> reports;
  timer.OnTimeSpanChanged.Add(&timer, [&](engine::TimeSpan left) { reports.push_back(left.Seconds()); });
  timer.OnTimerFinished.Add(&timer, [&] { reports.push_back(-1); });
  timer.SetMaxTime(2.5F);
  timer.Start();
  for (int frame = 0; frame < 200; ++frame) game.RunFrames(), timer.Update();
  // 2.5 seconds start at a whole 2, so the first change reported is 1; the frames after the end
  // must add nothing to the -1.
  EXPECT_THAT(reports, ElementsAre(1, 0, -1));
}

}  // namespace
