#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// Lights the screen for two frames, as a camera's flash does.
class FlashEffect : public engine::Component {
 public:
  static void Describe(engine::Type<FlashEffect>& type);

  /// Set in the start step.
  // It reads as none once its world has gone.
  static inline engine::Ref<FlashEffect> instance;

  /// That of its own object when none is set.
  engine::Ref<engine::Image> spriteIMG;

  void MakeFlash() { StartRoutine(MakeFlashCo()); }
  engine::Routine MakeFlashCo();
  engine::Routine DisableFlash();

 private:
  void OnStart() override;
};
