#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "engine/ui/events/pointer_event.h"
#include "pipkin/core/simple_callback.h"

namespace engine {
class BoxCollider;
class Button;
}  // namespace engine

namespace Pipkin {

/// A button out in the scene, which is hit through the box collider on its object.
class WorldSpaceButton final : public engine::Component {
 public:
  bool IsInitialized() const { return button_ && boxCollider_; }

  void Press(engine::PointerEvent& event) const;
  void Release(engine::PointerEvent& event) const;
  void AddOnClickListener(SimpleCallback listener);
  void RemoveOnClickListener(const SimpleCallback& listener);

 private:
  friend class WorldSpaceRaycaster;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Button> button_;
  engine::Ref<engine::BoxCollider> boxCollider_;
};

class WorldSpaceRaycaster {
 public:
  /// Clicks the nearest enabled button under that point of the main camera; false when there is none.
  static bool Raycast(engine::Vec2 screenPoint);
  static bool Raycast(const engine::PointerEvent& event) { return Raycast(event.position); }

  /// What the last `Raycast` hit.
  static engine::Ref<WorldSpaceButton> PressedButton() { return pressedButton_; }

 private:
  friend class WorldSpaceButton;

  /// What it keeps of the world that runs.
  struct World {
    std::vector<engine::Ref<WorldSpaceButton>> buttons;
  };
  static engine::PerWorld<World> world_;
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<WorldSpaceButton> pressedButton_;
};

inline engine::PerWorld<WorldSpaceRaycaster::World> WorldSpaceRaycaster::world_;

}  // namespace Pipkin
