#pragma once

#include <string>
#include <vector>

#include "engine/types/type.h"

struct SubMissionProgress {
  static void Describe(engine::Type<SubMissionProgress>& type);

  std::string subMissionID;
  /// How often its goal was reached.
  int progress = 0;
};

/// How far the player is in the current mission.
struct MissionsSaveData {
  static void Describe(engine::Type<MissionsSaveData>& type);

  std::string currentMissionID;
  std::vector<SubMissionProgress> subMissionsProgress;

  /// Adds the entry, at 0, when there is none.
  int& ProgressOf(const std::string& subMissionID);
  /// "1/3".
  std::string ProgressText() const;
  /// From 0 to 1; 0 without entries.
  float ProgressShare() const;

 private:
  int DoneCount() const;
};
