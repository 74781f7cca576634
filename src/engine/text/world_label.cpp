/*
 * Draws a label in the world by laying its text out in units a hundredth as large as the world's
 * and scaling them down.
 */
#include "engine/text/world_label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawing/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/text/any_label_fields.h"

namespace engine {
namespace {

constexpr float kUnitsPerWorldUnit = 100;

}  // namespace

void WorldLabel::Describe(Type<WorldLabel>& type) {
  DescribeText(type.Base<Renderer>().Field("color", &WorldLabel::color).Field("size", &WorldLabel::size));
}

void WorldLabel::Draw(DrawList& list) {
  list.SetTransform(glm::scale(GetTransform().LocalToWorld(), Vec3(1 / kUnitsPerWorldUnit)));
  DrawText(list, Color::White());
}

Rect WorldLabel::TextBox() const {
  // A size of (2, 1) gives a box from (-100, -50) to (100, 50).
  const Vec2 half = size * kUnitsPerWorldUnit / 2.0F;
  return Rect::FromCorners(-half, half);
}

}  // namespace engine
