#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Sprite;

/// An unseen shape that reveals or hides the renderers that have a `maskInteraction`: those of its own
/// sorting group, or all of them when it is in none.
class SpriteMask final : public Component {
 public:
  static void Describe(Type<SpriteMask>& type);

  Ref<Sprite> sprite;

  void DrawShape(DrawList& list) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
