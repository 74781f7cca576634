#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawing/sorted_component.h"

namespace engine {
class SpriteRenderer;
}

namespace VantorFramework {

enum class SortingType { ConvertYtoZ, ConvertYtoZusingXoffset, ConvertAddingRotation };

/// Takes an object's depth from its height, so that what is lower on the screen is drawn in front, and stacks
/// its children just in front of it.
class SortingController final : public engine::Component {
 public:
  static void Describe(engine::Type<SortingController>& type);

  /// Of two objects at the same height, the one further left is in front.
  static constexpr float X_OFFSET_MULTIPLIER = 0.0001F;

  /// What gets the depth; may be none.
  engine::Ref<engine::Transform> rootTransform;
  /// The local point whose height counts.
  engine::Vec3 pivotOffset;
  bool initializeOnStart = false;
  bool updateOnEditor = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
  /// When there are any, these are stacked instead of the children.
  std::vector<engine::Ref<engine::Transform>> overlappingPositions;
  engine::SortingLayer sortingLayer = engine::SortingLayer::Default;
  int sortingOrder = 0;
  SortingType sortingType = SortingType::ConvertYtoZ;

  /// In degrees.
  float IsometricRotation() const { return isometricRotation_; }
  void SetIsometricRotation(float degrees) { isometricRotation_ = degrees; }

  void UpdateSorting();

 private:
  void OnStart() override;
  /// None for a sorting type that there is not.
  std::optional<float> DepthAt(engine::Vec3 point) const;
  void Stack();
  void StackChildren(const engine::Transform& parent, float& z) const;
  void Stamp(engine::Ref<engine::SpriteRenderer> renderer) const;

  float isometricRotation_ = 45;
};

}  // namespace VantorFramework
