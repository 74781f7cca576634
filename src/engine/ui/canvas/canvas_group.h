#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Fades, locks or lets the pointer through everything on and below its object. Nested groups combine.
class CanvasGroup final : public UiComponent {
 public:
  static void Describe(Type<CanvasGroup>& type);

  CanvasGroup() : UiComponent(Role::Group) {}

  /// At 0 nothing is drawn, but taps are still caught.
  float alpha = 1;
  /// When false, controls catch taps and ignore them. They do not look disabled.
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// What all the groups above an object add up to.
struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// Of the groups on and above `object`.
  static GroupEffect On(const SceneObject& object);

  /// The effect inside `group`, which may be null.
  GroupEffect Inside(const CanvasGroup* group) const;
};

}  // namespace engine
