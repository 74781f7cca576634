#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

/// Keeps rectangles, which are anchored at their parent's pivot, over a rectangle of another canvas.
class UIElementAligner : public engine::Component {
 public:
  static void Describe(engine::Type<UIElementAligner>& type);

  engine::Ref<engine::RectTransform> source;
  engine::Ref<engine::Canvas> sourceCanvas;
  std::vector<engine::Ref<engine::RectTransform>> targets;
  engine::Ref<engine::Canvas> targetCanvas;
  engine::Vec2 pixelOffset{0};

  void SetSource(engine::Ref<engine::RectTransform> rect) { source = rect; }
  /// Stops at the first target whose parent is no rectangle.
  void Align();

 private:
  void OnFrame() override { Align(); }
};
