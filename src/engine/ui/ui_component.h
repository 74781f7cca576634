#pragma once

#include <cstdint>

#include "engine/scene/rect_transform.h"

namespace engine {

/// A component that the walks over a canvas look for. They run every frame, so they tell components apart by
/// role rather than by `dynamic_cast`.
class UiComponent : public Component {
 public:
  enum class Role : std::uint8_t {
    None,
    Canvas,
    Raycaster,
    Group,
    Graphic,
    Mask,
    Control,
    LayoutGroup,
    LayoutElement,
    Fitter,
    Guard,
    Condition,
  };

  static Role RoleOf(const Component& component);
  /// For the constructor of a component that has another base.
  static void AssignRole(const Component& component, Role role);

  /// The object's rectangle. Throws when it has a plain transform.
  RectTransform& Rectangle() const;

 protected:
  explicit UiComponent(Role role) { AssignRole(*this, role); }
};

}  // namespace engine
