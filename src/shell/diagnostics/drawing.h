#pragma once

#include "engine/render/lines/gui.h"

/// Straight lines for a listener of `Gui::pass`, in pixels from the top left.
class Drawing {
 public:
  static void DrawLine(engine::Vec2 pointA, engine::Vec2 pointB,
                       engine::Color color = engine::Gui::contentColor, float width = 1);
  static void DrawLine(engine::Vec2 pointA, engine::Vec2 pointB, float width) {
    DrawLine(pointA, pointB, engine::Gui::contentColor, width);
  }

  // Along the rectangle's diagonal.
  static void DrawLine(const engine::Rect& rect, engine::Color color = engine::Gui::contentColor,
                       float width = 1) {
    DrawLine(rect.Min(), rect.Max(), color, width);
  }
  static void DrawLine(const engine::Rect& rect, float width) { DrawLine(rect.Min(), rect.Max(), width); }

 private:
  static inline engine::Ref<engine::Texture> lineTex_;
};
