#pragma once

#include "engine/scene/component.h"

namespace engine {

/// On an invisible catcher of taps that lies over the screen for a while, as while a story gets ready to
/// speak: it shows the hold it makes. While it is active, the controls that draw at or under its canvas
/// (and the world) take no press, and are drawn as waiting, darker; they take their own look on the frame
/// from which it has gone.
class TapCover final : public Component {
 public:
  static void Describe(Type<TapCover>&) {}

  /// Whether an active cover lies over `object`.
  static bool Covers(const SceneObject& object);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
