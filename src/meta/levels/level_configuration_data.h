#pragma once

#include "engine/assets/asset.h"
#include "puzzle/data/background_data.h"
#include "puzzle/data/tile_data.h"

enum class ChapterGoalType { None, Coins, Gems, Cats, Clothes };

class ChapterGoalData : public engine::Asset {
 public:
  static void Describe(engine::Type<ChapterGoalData>& type);

  ChapterGoalType GoalType = ChapterGoalType::None;
  /// The Coins that the piggy bank pays.
  int GoalAmount = 0;
};

/// What the levels of one range of indices have in common.
struct LevelConfiguration {
  static void Describe(engine::Type<LevelConfiguration>& type);

  // Both are included.
  int nivelMin = 0;
  int nivelMax = 0;
  std::string KitchenPrefabPoolKey;
  engine::Ref<::ChapterGoalData> ChapterGoalData;
  std::vector<Pipkin::TileKind> TilesInChapter;
  Pipkin::BackgroundData BackgroundData;
};

class LevelConfigurationData : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelConfigurationData>& type);

  std::vector<LevelConfiguration> levelConfigurationList;

  /// The first range that holds the index, or null.
  const LevelConfiguration* GetLevelConfigurationByIndex(int levelIndex) const;
  /// The same, or else the last range, with which play goes on for ever.
  const LevelConfiguration& GetLevelConfigurationOrLast(int levelIndex) const;
};
