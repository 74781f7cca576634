#pragma once

#include "engine/assets/streamed_instance.h"
#include "engine/scene/component.h"
#include "meta/missions/missions_data.h"
#include "meta/missions/missions_save_data.h"

/// Runs the chain of missions: counts their goals, saves the progress, opens rooms and plays the stories.
/// It must start after `ChaptersObjectController`.
class MisionManager : public engine::Component {
 public:
  static void Describe(engine::Type<MisionManager>& type);

  static inline engine::Ref<MisionManager> Instance;
  /// The current mission has changed, or the chain has ended.
  static inline engine::Event<> OnMissionUpdated;
  /// A goal was reached.
  static inline engine::Event<> OnMissionProgress;

  engine::Ref<MissionsDatabase> missions;
  /// Inactive; shown from the moment a story is asked for until it is made (it has a cover of its own), so
  /// that what a player bought it with does not look ready and refuse meanwhile.
  engine::Ref<engine::SceneObject> storyOnItsWay;

  /// The last one stays current once it is finished.
  engine::Ref<MissionsData> CurrentMission() const { return currentMission_; }
  const MissionsSaveData& SavedData() const { return savedData_; }
  /// The story, while it plays.
  engine::Ref<engine::SceneObject> SpawnedFlowchart() const { return story_.Get(); }

  /// Takes up the saved mission, or the starting one when the save names none that exists. Goals that the
  /// player has met already count as reached, and a mission with no others is finished at once.
  void InitializeMissions();
  bool CheckIfAllSubMissionsAreCompleted() const;
  void LoadNextMission(engine::Ref<MissionsData> completedMission);
  void OnSubMissionGoalReached(const std::string& id);
  void OnFlowchartEventReceived(const std::string& eventName);
  void RemoveSubMissionsListeners();
  void LoadData();
  void SaveData() const;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { InitializeMissions(); }
  void OnLateFrame() override { ShowTheStoryOnItsWay(); }
  void OnDestroy() override;

  engine::Ref<MissionsData> SavedMission() const;
  void Track(engine::Ref<MissionsData> mission);
  void StartStory();
  void ShowTheStoryOnItsWay();

  engine::Ref<MissionsData> currentMission_;
  MissionsSaveData savedData_;
  engine::StreamedInstance story_;
};
