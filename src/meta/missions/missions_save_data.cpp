/*
 * Keeps one counter for each goal of the current mission and derives the mission's overall
 * progress from them. Nothing is cached: the text and the share both recount the entries, so a
 * change made through ProgressOf shows at the next call.
 */
#include "meta/missions/missions_save_data.h"

#include "engine/prelude.h"

void SubMissionProgress::Describe(engine::Type<SubMissionProgress>& type) {
  type.Field("subMissionID", &SubMissionProgress::subMissionID)
      .Field("progress", &SubMissionProgress::progress);
}

void MissionsSaveData::Describe(engine::Type<MissionsSaveData>& type) {
  type.Field("currentMissionID", &MissionsSaveData::currentMissionID)
      .Field("subMissionsProgress", &MissionsSaveData::subMissionsProgress);
}

int& MissionsSaveData::ProgressOf(const std::string& subMissionID) {
  const auto entry = std::ranges::find(subMissionsProgress, subMissionID, &SubMissionProgress::subMissionID);
  if (entry != subMissionsProgress.end()) return entry->progress;
  // Adding an entry can move the others in memory, so don't hold a reference from an earlier call
  // across this one.
  return subMissionsProgress.emplace_back(SubMissionProgress{subMissionID}).progress;
}

int MissionsSaveData::DoneCount() const {
  // Counters of 0, 1 and 3 give 2.
  return int(
      std::ranges::count_if(subMissionsProgress, [](const auto& entry) { return entry.progress > 0; }));
}

std::string MissionsSaveData::ProgressText() const {
  return fmt::format("{0}/{1}", DoneCount(), subMissionsProgress.size());
}

float MissionsSaveData::ProgressShare() const {
  return engine::InverseLerp(0, float(subMissionsProgress.size()), float(DoneCount()));
}
