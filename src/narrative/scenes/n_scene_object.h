#pragma once

#include "engine/scene/component.h"
#include "narrative/activities/activity_list.h"

class NSceneController;
class NSceneData;

/// The top of a template that is made with its scene, and goes with it.
class NSceneRootObject : public engine::Component {
 public:
  static void Describe(engine::Type<NSceneRootObject>& type);

  engine::Ref<NSceneData> sceneData;
};

class NGenericSceneRootObject final : public NSceneRootObject {};
class NEditorSceneActivitiesController final : public NSceneRootObject {};

/// Is made before its scene chooses activities, and has a say in that. It hears of loads from its creation
/// until it is first disabled.
class NSceneObject : public engine::Component {
 public:
  static void Describe(engine::Type<NSceneObject>& type);

  engine::Ref<NSceneData> sceneData;

  /// Gives the activities to force in place of these.
  virtual ActivityIds OnSceneLoadStart(const ActivityIds& overwrittenActivities) {
    return overwrittenActivities;
  }
  virtual void OnSceneLoadEnd(engine::Ref<NSceneController> /*sceneController*/,
                              const ActivityIds& /*overwrittenActivities*/) {}
  virtual bool StopAutomaticDiaries() const { return false; }
  virtual bool OnlyLoadOverwrittenActivities() const { return false; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void HearLoadStart(int id, const ActivityIds& forcedActivities, ActivityIds& answer);
};
