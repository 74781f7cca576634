#pragma once

#include "engine/scene/component.h"

namespace engine {

/// From the back to the front. `ParseEnum` finds one by name.
enum class SortingLayer { Background = -1, Default, Foreground, UI, OverUI, Top };

/// Has a place in the drawing order: by layer, then by order, then from far to near, then the older first.
class SortedComponent : public Component {
 public:
  static void Describe(Type<SortedComponent>& type);

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  /// The point in the world whose distance from the camera counts.
  virtual Vec3 SortingPosition() const;

  /// Rises with each one that is made.
  std::uint32_t Serial() const { return serial_; }

 private:
  static inline std::uint32_t made_ = 0;
  std::uint32_t serial_ = ++made_;
};

/// Sorts the renderers on and below its object among themselves, and draws them together at its own place.
/// Groups nest. A sprite mask in a group masks only that group's own sprites.
class SortingGroup final : public SortedComponent {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
