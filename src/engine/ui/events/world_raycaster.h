#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

/// Lets the colliders that the camera on its object sees take pointer events. They lie behind every canvas.
class WorldRaycaster final : public Component {
 public:
  /// What all the enabled ones find at a screen position; for each camera, nearest first.
  static std::vector<RaycastResult> RaycastAll(Vec2 position);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
