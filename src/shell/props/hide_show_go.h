#pragma once

#include "engine/scene/component.h"

/// Switches objects on and off for buttons, and one of them off at the back key.
class HideShowGO : public engine::Component {
 public:
  static void Describe(engine::Type<HideShowGO>& type);

  engine::Ref<engine::SceneObject> goToHideOnEscape;

  void ShowGO() { Show(goToHideOnEscape); }
  void HideGo() { Hide(goToHideOnEscape); }
  void Show(engine::Ref<engine::SceneObject> object) { object->SetActive(true); }
  void Hide(engine::Ref<engine::SceneObject> object) { object->SetActive(false); }

 private:
  void OnFrame() override;
};
