#pragma once

#include "engine/scene/component.h"

namespace engine {
class Toggle;
}

/// Makes its object's toggle the player's switch for notifications.
class ToggleNotifications : public engine::Component {
 public:
  static void Describe(engine::Type<ToggleNotifications>& type);

  // Shown for each state, when both are set.
  engine::Ref<engine::SceneObject> statusOn;
  engine::Ref<engine::SceneObject> statusOff;

  void OnToggleChange(bool value);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowStatus();

  engine::Ref<engine::Toggle> _toggleBox;
};
