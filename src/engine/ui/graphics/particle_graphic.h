#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Shows the `ParticleSystem` of its object on a canvas, in its place among the other graphics.
class ParticleGraphic final : public Graphic {
 public:
  ParticleGraphic() { raycastTarget = false; }

  void Draw(DrawList& list, Color tint) override;
};

}  // namespace engine
