#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The width and height of the main camera's view, in world units.
engine::Vec2 MainViewSize();

/// Keeps its object at one height of a view that is centred on the origin, whatever shape the window takes.
class ScreenAnchor : public engine::Component {
 public:
  static void Describe(engine::Type<ScreenAnchor>& type);

  /// 0 is the view's bottom edge, and 1 its top.
  float height = 0.5F;
  /// World units above that.
  float offset = 0;

  float Y() const { return (height - 0.5F) * MainViewSize().y + offset; }

 private:
  void OnLateFrame() override;
};
