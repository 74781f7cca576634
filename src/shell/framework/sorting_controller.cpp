#include "shell/framework/sorting_controller.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace VantorFramework {
namespace {

constexpr float kDepthStep = 0.0001F;

void SetDepth(engine::Transform& transform, float z) {
  transform.SetPosition({engine::Vec2(transform.Position()), z});
}

}  // namespace

void SortingController::Describe(engine::Type<SortingController>& type) {
  type.Field("rootTransform", &SortingController::rootTransform)
      .Field("pivotOffset", &SortingController::pivotOffset)
      .Field("initializeOnStart", &SortingController::initializeOnStart)
      .Field("updateOnEditor", &SortingController::updateOnEditor)
      .Field("renderers", &SortingController::renderers)
      .Field("overlappingPositions", &SortingController::overlappingPositions)
      .Field("sortingLayer", &SortingController::sortingLayer)
      .Field("sortingOrder", &SortingController::sortingOrder)
      .Field("sortingType", &SortingController::sortingType)
      .Field("_isometricRotation", &SortingController::isometricRotation_)
      .Operation("UpdateSorting", &SortingController::UpdateSorting);
}

void SortingController::OnStart() {
  if (initializeOnStart) UpdateSorting();
}

void SortingController::UpdateSorting() {
  if (const auto depth = DepthAt(GetTransform().TransformPoint(pivotOffset))) {
    if (rootTransform) SetDepth(*rootTransform, *depth);
    Stack();
  }
  for (const auto renderer : renderers) Stamp(renderer);
}

std::optional<float> SortingController::DepthAt(engine::Vec3 point) const {
  const engine::Vec3 turned = engine::FromEulerAngles({0, 0, isometricRotation_}) * point;
  switch (sortingType) {
    case SortingType::ConvertYtoZ:
      return point.y;
    case SortingType::ConvertYtoZusingXoffset:
      return point.y + point.x * X_OFFSET_MULTIPLIER;
    case SortingType::ConvertAddingRotation:
      return turned.x + turned.y;
  }
  return std::nullopt;
}

void SortingController::Stack() {
  float z = GetTransform().Position().z;
  if (overlappingPositions.empty()) return StackChildren(GetTransform(), z);
  for (const auto position : overlappingPositions) SetDepth(*position, z -= kDepthStep);
}

void SortingController::StackChildren(const engine::Transform& parent, float& z) const {
  for (const auto child : parent.Children()) {
    SetDepth(*child, z -= kDepthStep);
    Stamp(child->GetComponent<engine::SpriteRenderer>());
    StackChildren(*child, z);
  }
}

void SortingController::Stamp(engine::Ref<engine::SpriteRenderer> renderer) const {
  if (!renderer) return;
  renderer->sortingLayer = sortingLayer;
  renderer->sortingOrder = sortingOrder;
}

}  // namespace VantorFramework
