#include "engine/ui/canvas/canvas_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/materials/material.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/readiness.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// What the objects above impose on an object.
struct Look {
  Color tint = Color::White();
  /// From the world to where a pressed control above is drawn.
  std::optional<Mat4> squash;
  /// Whether a press on it is taken, which decides how a control is drawn; with the canvas groups above.
  Readiness readiness;

  Mat4 Placed(const Transform& transform) const {
    return squash ? *squash * transform.LocalToWorld() : transform.LocalToWorld();
  }

  void Add(const Selectable& control, const RectTransform& rectangle, float scale, float brightness) {
    tint = tint * control.DrawnTint() * Color{brightness, brightness, brightness, 1};
    Scale(rectangle, control.PressedScale() * scale);
  }

  void Scale(const RectTransform& rectangle, Vec2 scale) {
    if (scale == Vec2(1) || glm::determinant(rectangle.LocalToWorld()) == 0) return;
    const Vec3 center(rectangle.GetRect().Center(), 0);
    const Mat4 scaled = glm::scale(glm::translate(Placed(rectangle), center), Vec3(scale, 1));
    squash = glm::translate(scaled, -center) * glm::inverse(rectangle.LocalToWorld());
  }
};

class Painter {
 public:
  Painter(DrawList& list, const Canvas& canvas) : list_(list), canvas_(canvas) {}

  void Paint(const SceneObject& object, Look look) {
    const UiNode node = UiNode::Of(object);
    if (!node.IsDrawnBy(canvas_)) return;
    // What opened by itself shows its controls only once they take presses; what waits is drawn darker.
    look.readiness.Into(object, node);
    const float scale = look.readiness.ComingInScale();
    if (scale == 0) return;
    if (node.control) {
      look.Add(*node.control, *node.rectangle, scale, look.readiness.Brightness());
    } else if (scale != 1) {
      look.Scale(*node.rectangle, Vec2(scale));
    }
    const float alpha = look.readiness.Groups().alpha;
    if (alpha > 0 && node.graphic && (!node.mask || node.mask->showMaskGraphic)) {
      PaintGraphic(node, look, look.tint * Color::White().WithAlpha(alpha));
    }
    const std::size_t nesting = list_.Nesting();
    if (node.mask) BeginMask(node, look);
    for (const auto& child : object.OwnedChildren()) {
      if (child->ActiveSelf()) Paint(*child, look);
    }
    if (node.mask) list_.Unwind(nesting);
  }

 private:
  void PaintGraphic(const UiNode& node, const Look& look, Color tint) {
    list_.SetTransform(look.Placed(*node.rectangle));
    list_.SetMaterial(node.graphic->material.Get());
    const std::size_t nesting = list_.Nesting();
    Guarded(node.graphic->Id(), [&] { node.graphic->Draw(list_, tint); });
    list_.Unwind(nesting);
  }

  void BeginMask(const UiNode& node, const Look& look) {
    list_.SetTransform(look.Placed(*node.rectangle));
    if (!node.graphic || !node.mask->FollowsGraphic()) return list_.PushClip(node.rectangle->GetRect());
    // The shape is the graphic's, however faint its colour.
    list_.BeginMask(node.graphic->color.a / 2);
    PaintGraphic(node, look, Color::White());
    list_.EndMask();
  }

  DrawList& list_;
  const Canvas& canvas_;
};

}  // namespace

void PaintCanvas(DrawList& list, const Canvas& canvas) {
  Painter(list, canvas).Paint(canvas.GetObject(), {.readiness = Readiness::Above(canvas.GetObject())});
}

}  // namespace engine
