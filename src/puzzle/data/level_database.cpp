/*
 * Looks up levels, tile kinds and backgrounds, chooses the kinds that a level is dealt with, and
 * decides what follows the last level. `Init` gives each kind its list index and its pool, and
 * `Unload` takes the pools down again. The single lookups by index answer null when it is out of
 * range. The derived class has a stricter choice of kinds and a repeatable order past the end.
 */
#include "puzzle/data/level_database.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/rounding.h"
#include "pipkin/core/collections.h"
#include "puzzle/tiles/tile_effect.h"

namespace Pipkin {
namespace {

engine::Vec2 DifficultyRange(int sets, int layers) {
  // The first match wins, so the hardest comes first, and both sizes must be met: 45 sets on 3
  // layers fall through to 2 to 2.4.
  if (sets >= 40 && layers >= 5) return {3, 4};
  if (sets >= 30 && layers >= 4) return {2.4F, 3.2F};
  if (sets >= 20 && layers >= 3) return {2, 2.4F};
  return {1, 1.7F};
}

}  // namespace

void LevelDatabase::Describe(engine::Type<LevelDatabase>& type) {
  type.Field("levels", &LevelDatabase::levels)
      .Field("tiles", &LevelDatabase::tiles)
      .Field("tileEffects", &LevelDatabase::tileEffects)
      .Field("backgroundData", &LevelDatabase::backgroundData)
      .Field("selectedColor", &LevelDatabase::selectedColor)
      .Field("unselectedColor", &LevelDatabase::unselectedColor)
      .Field("tintColor", &LevelDatabase::tintColor)
      .Field("backgroundColor", &LevelDatabase::backgroundColor)
      .Field("gridColor", &LevelDatabase::gridColor);
}

void LevelDatabase::Init() {
  for (int index = 0; index < std::ssize(tiles); ++index) tiles[index]->Init(index);
  for (const auto effect : tileEffects) effect->Init();
}

void LevelDatabase::Unload() {
  for (const TileKind& kind : tiles) kind->Unload();
  for (const auto effect : tileEffects) effect->Unload();
}

engine::Ref<LevelData> LevelDatabase::GetLevel(int index) const {
  return IsInRange(levels, index) ? levels[index] : nullptr;
}

TileKind LevelDatabase::GetTile(int index) const { return IsInRange(tiles, index) ? tiles[index] : nullptr; }

std::vector<TileKind> LevelDatabase::AvailableForLevel(int levelId) const {
  std::vector<TileKind> kinds = tiles;
  std::erase_if(kinds, [&](const TileKind& kind) { return levelId < kind->availableFromLevel; });
  const int wanted = std::max(1, GetLevel(levelId)->elementsPerLevel);
  // When the level wants as many kinds as there are, or more, they are all returned in list order
  // without a shuffle.
  if (wanted < std::ssize(kinds)) {
    Shuffle(kinds);
    kinds.resize(wanted);
  }
  return kinds;
}

std::vector<TileKind> LevelDatabase::AvailableForLevel(engine::Ref<LevelData> level) const {
  const auto found = std::ranges::find(levels, level);
  // A level that isn't in the list is dealt as index 0, by the first level's settings and not its
  // own.
  return AvailableForLevel(found == levels.end() ? 0 : static_cast<int>(found - levels.begin()));
}

int LevelDatabase::GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber,
                                       bool replayingLevel) const {
  if (IsInRange(levels, displayLevelNumber)) return displayLevelNumber;
  if (replayingLevel) return lastPlayedLevelNumber;
  std::vector<int> choices;
  for (int index = 0; index < AmountOfLevels(); ++index) {
    if (index == lastPlayedLevelNumber || levels[index]->useInRandomizer) choices.push_back(index);
  }
  return choices.at(engine::Random::Range(0, static_cast<int>(choices.size())));
}

BackgroundData LevelDatabase::GetLastAvailableBackgroundData(int maxReachedLevelIndex) const {
  const auto isReached = [&](const BackgroundData& data) {
    return data.availableFromLevel <= maxReachedLevelIndex + 1;
  };
  if (backgroundData.empty()) return {};
  if (isReached(backgroundData.back())) return backgroundData.back();
  // The list rises, so the entry before the first unreached one is the latest reached: from 1, 5
  // and 10 at index 5, the search stops at 10 and gives 5.
  const auto next = std::find_if_not(backgroundData.begin() + 1, backgroundData.end(), isReached);
  return next == backgroundData.end() ? BackgroundData{} : *(next - 1);
}

void LevelDatabase::AdjustLevelsDifficulty() {
  for (const auto level : levels) {
    const int sets = level->SetsAmount();
    // `LevelData::Difficulty` turned round: 24 sets at a drawn 2.4 sets a kind give 10 kinds.
    level->elementsPerLevel = engine::RoundToInt(float(sets) / GetDifficulty(sets, level->AmountOfLayers()));
  }
}

float LevelDatabase::GetDifficulty(int setsAmount, int layersAmount) {
  const engine::Vec2 range = DifficultyRange(setsAmount, layersAmount);
  return float(engine::RoundToInt(engine::Random::Range(range.x, range.y) * 10)) / 10;
}

}  // namespace Pipkin

namespace CustomManagers {

std::vector<Pipkin::TileKind> VantorCustom_LevelDataBase::GetTilesPerLevel(
    const Pipkin::LevelData& level, std::vector<Pipkin::TileKind> availableTiles) {
  // Without this check `resize` would fill the list up with null kinds.
  if (level.elementsPerLevel > std::ssize(availableTiles)) {
    throw std::out_of_range(level.LogName() + " needs more tile kinds than its range has");
  }
  Pipkin::Shuffle(availableTiles);
  availableTiles.resize(level.elementsPerLevel);
  return availableTiles;
}

engine::Ref<Pipkin::LevelData> VantorCustom_LevelDataBase::GetEndlessLevel(int index) const {
  if (index < AmountOfLevels()) return GetLevel(index);
  auto choices = levels;
  std::erase_if(choices, [](auto level) { return !level->useInRandomizer; });
  // An empty list would have the remainder below divide by zero.
  if (choices.empty()) return nullptr;
  // A stride that shares no factor with the count visits them all, and not in the order that the player
  // knows.
  std::size_t stride = 7;
  while (std::gcd(stride, choices.size()) != 1) ++stride;
  // With 5 choices the stride is 7 and the order is 0, 2, 4, 1, 3, then over again. With 14
  // choices, 7 and 8 each share a factor, so it is 9.
  return choices[static_cast<std::size_t>(index - AmountOfLevels()) * stride % choices.size()];
}

}  // namespace CustomManagers
