/*
 * Two kinds of asset together describe the story's missions. The database names the mission to
 * begin with, and each mission refers to the next, so following nextMission from there walks the
 * chain until an empty reference. A mission also carries its goals and what its completion brings.
 */
#pragma once

#include "engine/assets/streaming.h"
#include "meta/chapters/chapter_data.h"
#include "meta/missions/sub_mision_data.h"

/// One link in the chain of missions.
class MissionsData : public engine::Asset {
 public:
  static void Describe(engine::Type<MissionsData>& type) {
    type.Field("id", &MissionsData::id)
        .Field("title", &MissionsData::title)
        .Field("description", &MissionsData::description)
        .Field("subMissions", &MissionsData::subMissions)
        .Field("nextMission", &MissionsData::nextMission)
        .Field("ChapterToUnlock", &MissionsData::ChapterToUnlock)
        .Field("onCompleteFlowchartPrefab", &MissionsData::onCompleteFlowchartPrefab);
  }

  std::string id;
  // Text keys.
  std::string title;
  std::string description;
  // The store builds its buttons in this order and announces the first one's before it sorts them,
  // so moving an entry changes which goal is announced.
  std::vector<engine::Ref<SubMisionData>> subMissions;
  /// None ends the chain.
  engine::Ref<MissionsData> nextMission;
  // What finishing this mission brings, unless it is the last. Both are optional.
  engine::Ref<ChapterData> ChapterToUnlock;
  engine::AssetReference onCompleteFlowchartPrefab;
};

class MissionsDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<MissionsDatabase>& type) {
    type.Field("availableMissions", &MissionsDatabase::availableMissions_)
        .Field("startingMission", &MissionsDatabase::startingMission_);
  }

  // Gives the database's own list, not a copy, so the reference must not outlive the asset.
  const std::vector<engine::Ref<MissionsData>>& AvailableMissions() const { return availableMissions_; }
  engine::Ref<MissionsData> StartingMission() const { return startingMission_; }

 private:
  std::vector<engine::Ref<MissionsData>> availableMissions_;
  engine::Ref<MissionsData> startingMission_;
};
