#include "shell/diagnostics/drawing.h"

#include <cmath>
#include <utility>

#include "engine/render/images/texture.h"

using namespace engine;

void Drawing::DrawLine(Vec2 pointA, Vec2 pointB, Color color, float width) {
  if (!lineTex_) lineTex_ = Texture::CreateWhite();
  const Mat4 savedMatrix = Gui::matrix;
  const Color savedColor = std::exchange(Gui::color, color);

  const Vec2 line = pointB - pointA;
  Gui::ScaleAroundPivot({glm::length(line), width}, pointA + Vec2(0, 0.5F));
  Gui::RotateAroundPivot(glm::degrees(std::atan2(line.y, line.x)), pointA);
  Gui::DrawTexture({pointA.x, pointA.y, 1, 1}, *lineTex_);

  Gui::matrix = savedMatrix;
  Gui::color = savedColor;
}
