/*
 * Draws textures through a draw list that is lent only while `RunPass` raises its event; the null
 * pointer outside it makes `DrawTexture` do nothing.
 */
#include "engine/render/lines/gui.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/images/texture.h"

namespace engine {
namespace {

DrawList* listOfPass = nullptr;

Mat4 Shift(Vec2 offset) { return glm::translate(Mat4(1), Vec3(offset, 0)); }

}  // namespace

void Gui::ScaleAroundPivot(Vec2 scale, Vec2 pivot) {
  // Applied from the right: the present matrix, then the pivot to the origin, the scale, and back.
  // Doubling around (10, 10) takes (30, 10) to (50, 10).
  matrix = glm::scale(Shift(pivot), Vec3(scale, 1)) * Shift(-pivot) * matrix;
}

void Gui::RotateAroundPivot(float degrees, Vec2 pivot) {
  matrix = glm::rotate(Shift(pivot), glm::radians(degrees), Vec3(0, 0, 1)) * Shift(-pivot) * matrix;
}

void Gui::DrawTexture(const Rect& area, const Texture& texture) {
  if (!listOfPass) return;
  listOfPass->SetTransform(glm::scale(Shift({0, listOfPass->TargetSize().y}), Vec3(1, -1, 1)) * matrix);
  // The negative height undoes the flip above for the picture itself, which would otherwise stand
  // upside down.
  listOfPass->AddQuad(texture.Art(), {area.x, area.y + area.height, area.width, -area.height}, color);
}

void Gui::RunPass(DrawList& list) {
  matrix = Mat4(1);
  color = contentColor = Color::White();
  listOfPass = &list;
  pass.Invoke();
  listOfPass = nullptr;
}

}  // namespace engine
