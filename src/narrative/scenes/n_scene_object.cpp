/*
 * Connects a scene object to the manager's load events from its creation until it is switched off,
 * and lets it replace the list of forced activities.
 */
#include "narrative/scenes/n_scene_object.h"

#include "narrative/scenes/n_scene_manager.h"

void NSceneRootObject::Describe(engine::Type<NSceneRootObject>& type) {
  type.Field("sceneData", &NSceneRootObject::sceneData);
}

void NSceneObject::Describe(engine::Type<NSceneObject>& type) {
  type.Field("sceneData", &NSceneObject::sceneData);
}

void NSceneObject::OnCreate() {
  NSceneManager::OnSceneLoadStart.Add(this, &NSceneObject::HearLoadStart);
  NSceneManager::OnSceneLoadEnd.Add(this, &NSceneObject::OnSceneLoadEnd);
}

// Runs when the object is switched off, not when it is destroyed, so a dismissed object stops
// listening before the end of the frame.
void NSceneObject::OnDisable() {
  NSceneManager::OnSceneLoadStart.RemoveAllOf(this);
  NSceneManager::OnSceneLoadEnd.RemoveAllOf(this);
}

void NSceneObject::HearLoadStart(int, const ActivityIds& forcedActivities, ActivityIds& answer) {
  answer = OnSceneLoadStart(forcedActivities);
}
