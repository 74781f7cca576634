#pragma once

#include "engine/scene/component.h"

/// Zooms the main camera with two fingers, real or replayed, for a scene that has no camera control.
class PanZoom : public engine::Component {
 public:
  static void Describe(engine::Type<PanZoom>& type);

  float zoomOutMin = 1;
  float zoomOutMax = 8;

 private:
  void OnFrame() override;
};
