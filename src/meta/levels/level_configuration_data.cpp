/*
 * Finds the settings for a level by walking the ranges in list order, so the order decides both
 * which of two overlapping ranges wins and which one serves as the fallback.
 */
#include "meta/levels/level_configuration_data.h"

void ChapterGoalData::Describe(engine::Type<ChapterGoalData>& type) {
  type.Field("GoalType", &ChapterGoalData::GoalType).Field("GoalAmount", &ChapterGoalData::GoalAmount);
}

void LevelConfiguration::Describe(engine::Type<LevelConfiguration>& type) {
  type.Field("nivelMin", &LevelConfiguration::nivelMin)
      .Field("nivelMax", &LevelConfiguration::nivelMax)
      .Field("KitchenPrefabPoolKey", &LevelConfiguration::KitchenPrefabPoolKey)
      .Field("ChapterGoalData", &LevelConfiguration::ChapterGoalData)
      .Field("TilesInChapter", &LevelConfiguration::TilesInChapter)
      .Field("BackgroundData", &LevelConfiguration::BackgroundData);
}

void LevelConfigurationData::Describe(engine::Type<LevelConfigurationData>& type) {
  type.Field("levelConfigurationList", &LevelConfigurationData::levelConfigurationList);
}

const LevelConfiguration* LevelConfigurationData::GetLevelConfigurationByIndex(int levelIndex) const {
  for (const LevelConfiguration& range : levelConfigurationList) {
    // With ranges 0 to 9 and 10 to 19, index 10 gets the second and index 20 gets null.
    if (range.nivelMin <= levelIndex && levelIndex <= range.nivelMax) return &range;
  }
  return nullptr;
}

const LevelConfiguration& LevelConfigurationData::GetLevelConfigurationOrLast(int levelIndex) const {
  const LevelConfiguration* range = GetLevelConfigurationByIndex(levelIndex);
  // An index in a gap or below all the ranges also gets the last one. With an empty list, size() -
  // 1 wraps round and at() throws.
  return range ? *range : levelConfigurationList.at(levelConfigurationList.size() - 1);
}
