/*
 * Checks rules that hold across the authored levels, their ranges and their backgrounds, which no
 * single asset can show. Each test sets up a Sandbox before it calls Database or Ranges, since
 * these load their assets through it. EffectsOf and OutlineOf reduce a level to a set or a text
 * that can be compared with those of other levels.
 */
#include <gmock/gmock.h>

#include "meta/levels/level_configuration_data.h"
#include "puzzle/data/level_database.h"
#include "support/sandbox.h"

namespace {

using namespace Pipkin;
using namespace testing;
using engine::Assets;

const LevelDatabase& Database() { return *Assets::Load<LevelDatabase>("Puzzle/LevelDatabase"); }
const LevelConfigurationData& Ranges() { return *Assets::Load<LevelConfigurationData>("Puzzle/LevelRanges"); }

std::set<TileEffectType> EffectsOf(const LevelData& level) {
  std::set<TileEffectType> effects;
  for (int layer = 0; layer < level.AmountOfLayers(); ++layer) {
    for (const ElementPosition cell : level.FilledCellsOf(layer)) effects.insert(level.GetCell(cell).Effect);
  }
  // Plain tiles do not count, so a level without effects gives an empty set.
  effects.erase(TileEffectType::None);
  return effects;
}

// Describes the last layer only, as in "1,2 3,2 ". Two levels with the same cells there count as
// alike, whatever their lower layers or tiles are.
std::string OutlineOf(const LevelData& level) {
  std::string outline;
  for (const ElementPosition cell : level.FilledCellsOf(level.AmountOfLayers() - 1))
    outline += fmt::format("{},{} ", cell.x, cell.y);
  return outline;
}

TEST(AllContent, LevelsHoldWholeTriplesOfLargeTilesAndNoTwoAreAlike) {
  test::Sandbox game;
  std::set<std::string> outlines;
  for (const auto level : Database().levels) {
    SCOPED_TRACE(level->Path());
    EXPECT_EQ(level->GetAmountOfFilledCells() % LevelData::kSetSize, 0);
    // Asserts rather than expects, because OutlineOf below needs at least one layer.
    ASSERT_THAT(level->AmountOfLayers(), AllOf(Ge(2), Le(7)));
    for (int index = 0; index < level->AmountOfLayers(); ++index) {
      const Layer& layer = level->GetLayer(index);
      // The width is taken from the first row and must agree with what LayerSize reports.
      const engine::Vec2Int size(layer.GetRow(0).AmountOfCells(), layer.AmountOfRows());
      EXPECT_EQ(size, level->LayerSize(index));
      EXPECT_TRUE(size.x <= 8 && size.y <= 7);
    }
    EXPECT_TRUE(outlines.insert(OutlineOf(*level)).second);
  }
}

TEST(AllContent, EveryLevelsRangeHasKindsEnough) {
  test::Sandbox game;
  for (int index = 0; index < Database().AmountOfLevels(); ++index) {
    const LevelData& level = *Database().GetLevel(index);
    SCOPED_TRACE(level.Path());
    const LevelConfiguration* range = Ranges().GetLevelConfigurationByIndex(index);
    ASSERT_TRUE(range);
    std::set<std::string> kinds;
    for (const TileKind& kind : range->TilesInChapter) kinds.insert(kind->tileTemplate->Name());
    // The set drops repeated names, so it is smaller than the list when a kind is listed twice.
    EXPECT_EQ(kinds.size(), range->TilesInChapter.size()) << "a kind is listed twice";
    // A level cannot use more kinds than its range offers, nor more than it has sets to give them.
    // With 10 kinds and 8 sets, 8 is the most.
    EXPECT_LE(level.elementsPerLevel, std::min<int>(std::ssize(kinds), level.SetsAmount()));
  }
}

TEST(AllContent, TheClothChangesWithEachLevelRange) {
  test::Sandbox game;
  std::vector<int> firstLevels;
  // nivelMin counts from one lower than availableFromLevel: a range with a minimum of 10 needs a
  // cloth from level 11. The lists are compared in order, so both must be sorted alike.
  for (const LevelConfiguration& range : Ranges().levelConfigurationList)
    firstLevels.push_back(range.nivelMin + 1);
  std::vector<int> changes;
  for (const BackgroundData& cloth : Database().backgroundData) changes.push_back(cloth.availableFromLevel);
  EXPECT_EQ(changes, firstLevels);
}

TEST(AllContent, EachTileEffectFirstComesAlone) {
  test::Sandbox game;
  std::set<TileEffectType> known;
  for (const auto level : Database().levels) {
    const std::set<TileEffectType> effects = EffectsOf(*level);
    // A level that brings anything new may hold nothing but that effect. With A known, a level of
    // A and B fails although only B is new. std::ranges::includes needs sorted input, which
    // std::set gives.
    if (!std::ranges::includes(known, effects)) {
      EXPECT_THAT(effects, SizeIs(1)) << level->Path();
    }
    known.insert(effects.begin(), effects.end());
  }
  EXPECT_THAT(known, SizeIs(4));
}

}  // namespace
