#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Carries its object along the x-y plane, in fixed steps. Bodies do not collide.
class Body2D : public Component {
 public:
  static void Describe(Type<Body2D>& type);

  /// World units a second.
  Vec2 velocity{0};

 private:
  void OnFixedStep() override;
};

}  // namespace engine
