#pragma once

#include <string>

#include "narrative/scenes/n_scene_object.h"

class NActivityController;

/// As a template it loads its scene; the copy that this gives holds all that was made for the visit.
class NSceneController : public NSceneRootObject {
 public:
  class RuntimeData;
  using Controllers = std::vector<engine::Ref<NActivityController>>;
  using SceneObjects = std::vector<engine::Ref<NSceneObject>>;

  static constexpr char ActivitiesRandomBlockKey[] = "Activities";

  // On the template.
  engine::Ref<NSceneController> Load(const ActivityIds& overwrittenActivities = {},
                                     bool onlyLoadOverwrittenActivities = false) {
    return DoLoad(overwrittenActivities, onlyLoadOverwrittenActivities);
  }
  ActivityList SelectActivities(const ActivityIds& overwrittenActivitiesIds,
                                bool onlyLoadOverwrittenActivities) const;
  SceneObjects GenerateSceneObjects() const;

  const SceneObjects& GeneratedSceneObjects() const { return generatedSceneObjects_; }
  void SetGeneratedSceneObjects(SceneObjects objects) { generatedSceneObjects_ = std::move(objects); }
  const Controllers& GeneratedActivityControllers() const { return generatedActivityControllers_; }

  void GenerateActivities(const ActivityList& activities);
  // These bring activities in, and send away those that cannot stand beside them; the first behind a wipe.
  void LoadActivitiesWithoutReload(const ActivityIds& activityIdsToLoad);
  void LoadAcitivitiesWithoutTransition(const ActivityIds& activityIdsToLoad);

  void UnloadActivities(Controllers controllers);
  void UnloadSceneObjects();
  /// Destroys all that the load made, itself included, at the end of the frame.
  void Unload();

  /// Where the camera starts.
  engine::Ref<NActivityController> FocusedActivity() const { return focusedActivity_; }
  void SetFocusedActivityById(int id);
  void SetFocusedActivityByName(const std::vector<std::string>& characterActivitiesPriority);

  // Each gives the first that fits, or none.
  engine::Ref<NActivityController> GetGeneratedActivityControllerById(int id) const;
  engine::Ref<NActivityData> GetGeneratedActivityDataById(int id) const;
  engine::Ref<NActivityController> GetGeneratedActivityControllerByCharacterName(
      std::string_view characterName) const;

 private:
  engine::Ref<NSceneController> DoLoad(const ActivityIds& overwrittenActivities,
                                       bool onlyLoadOverwrittenActivities);
  ActivityList ChooseForVisit(const ActivityIds& forced, bool onlyForced) const;
  /// Remembers the newcomers, and gives those that must leave for them.
  ActivityList MakeRoomFor(const ActivityIds& newcomers);
  void Exchange(const ActivityList& leaving, const ActivityIds& newcomers);

  std::vector<engine::Ref<NSceneRootObject>> generatedRootObjects_;
  engine::Ref<engine::Transform> activitiesRoot_;
  ActivityList generatedActivities_;
  Controllers generatedActivityControllers_;
  SceneObjects generatedSceneObjects_;
  engine::Ref<NActivityController> focusedActivity_;
};
