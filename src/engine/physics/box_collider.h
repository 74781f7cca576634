#pragma once

#include <optional>

#include "engine/core/ray.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that rays can hit while it is enabled. It moves, turns and scales with its object, and may be flat.
class BoxCollider : public Component {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 center{0};
  Vec3 size{1};
  /// Nothing collides, so this makes no difference: rays hit both kinds.
  bool isTrigger = false;

  /// How far along the ray it enters the box. A ray that starts inside does not hit.
  std::optional<float> Raycast(const Ray& ray) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
