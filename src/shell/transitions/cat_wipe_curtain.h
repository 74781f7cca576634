#pragma once

#include "engine/ui/graphics/image.h"

namespace VantorFramework::SceneManagement {

/// The transition's curtain, which its material draws with a hole in the shape of a cat's head that grows
/// with "_Opening" and turns with "_Tilt". It catches every tap while it closes, over what is going away;
/// while it opens, a tap in the hole goes through, to what has come and the player sees there.
class CatWipeCurtain final : public engine::Image {
 public:
  static void Describe(engine::Type<CatWipeCurtain>& type) { type.Base<engine::Image>(); }

  bool Covers(engine::Vec2 local) const override;
};

}  // namespace VantorFramework::SceneManagement
