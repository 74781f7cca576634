#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Shows what is below its object only within the shape of the object's graphic, and lets the pointer reach
/// it only within the rectangle. Without a graphic it cuts at the rectangle.
class Mask : public UiComponent {
 public:
  static void Describe(Type<Mask>& type);

  Mask() : UiComponent(Role::Mask) {}

  bool showMaskGraphic = true;

  virtual bool FollowsGraphic() const { return true; }
};

/// Cuts at the upright rectangle whatever the graphic, which is cheaper.
class RectMask final : public Mask {
 public:
  bool FollowsGraphic() const override { return false; }
};

}  // namespace engine
