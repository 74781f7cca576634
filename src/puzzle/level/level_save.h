#pragma once

#include "engine/types/type.h"
#include "pipkin/save/save_object.h"

/// The save object "level". The player's progress proper is `ChaptersManager`'s; this chooses the background.
struct LevelSave final : Pipkin::ISaveObject {
  static void Describe(engine::Type<LevelSave>& type) {
    type.Field("MaxReachedLevelIndex", &LevelSave::MaxReachedLevelIndex)
        .Field("RealLevelIndex", &LevelSave::RealLevelIndex)
        .Field("DisplayLevelIndex", &LevelSave::DisplayLevelIndex)
        .Field("IsPlayingRandomLevel", &LevelSave::IsPlayingRandomLevel)
        .Field("LastPlayerLevelIndex", &LevelSave::LastPlayerLevelIndex);
  }

  /// One more than the highest index won.
  int MaxReachedLevelIndex = 0;
  /// The level that stands in for the displayed one.
  int RealLevelIndex = 0;
  int DisplayLevelIndex = 0;
  bool IsPlayingRandomLevel = false;
  int LastPlayerLevelIndex = -1;
};
