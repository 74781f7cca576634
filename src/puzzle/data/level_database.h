#pragma once

#include "engine/core/color.h"
#include "puzzle/data/background_data.h"
#include "puzzle/data/level_data.h"
#include "puzzle/data/tile_data.h"

class TileEffect;

namespace Pipkin {

/// Every level, tile kind, tile effect and background.
class LevelDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelDatabase>& type);

  std::vector<engine::Ref<LevelData>> levels;
  std::vector<TileKind> tiles;
  /// The prototypes: at most one of each type.
  std::vector<engine::Ref<TileEffect>> tileEffects;
  /// By rising `availableFromLevel`.
  std::vector<BackgroundData> backgroundData;

  // For a level editor.
  engine::Color selectedColor{0.204F, 1, 0, 1};
  engine::Color unselectedColor{1, 1, 1, 0};
  engine::Color tintColor{0, 0, 0, 0.11F};
  engine::Color backgroundColor{0.576F, 0.576F, 0.576F, 0.823F};
  engine::Color gridColor{0, 0, 0, 0.537F};

  /// Creates the kinds' pools, and readies the effects.
  void Init();
  void Unload();

  int AmountOfLevels() const { return static_cast<int>(levels.size()); }
  // Both give none for an index that is out of range.
  engine::Ref<LevelData> GetLevel(int index) const;
  TileKind GetTile(int index) const;

  /// As many as the level asks for, among the kinds that are available by then.
  std::vector<TileKind> AvailableForLevel(int levelId) const;
  std::vector<TileKind> AvailableForLevel(engine::Ref<LevelData> level) const;
  /// Past the last level, a random one of those that may be played again.
  int GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const;
  /// The background that a player has come to; none before the first.
  BackgroundData GetLastAvailableBackgroundData(int maxReachedLevelIndex) const;

  /// For authors: sets every level's number of kinds from a random difficulty that suits its size.
  void AdjustLevelsDifficulty();
  static float GetDifficulty(int setsAmount, int layersAmount);
};

}  // namespace Pipkin

namespace CustomManagers {

class VantorCustom_LevelDataBase final : public Pipkin::LevelDatabase {
 public:
  /// A random choice of as many kinds as the level asks for. Too few throw `std::out_of_range`.
  static std::vector<Pipkin::TileKind> GetTilesPerLevel(const Pipkin::LevelData& level,
                                                        std::vector<Pipkin::TileKind> availableTiles);

  /// Past the last level, those marked `useInRandomizer` take turns, so an index always gives the same one.
  engine::Ref<Pipkin::LevelData> GetEndlessLevel(int index) const;
};

}  // namespace CustomManagers
