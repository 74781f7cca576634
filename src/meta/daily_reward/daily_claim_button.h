#pragma once

#include "shell/windows/window_buttons.h"

/// Claims today's reward from the scene's manager.
class DailyClaimButton : public VantorFramework::UIButton {
 public:
  static void Describe(engine::Type<DailyClaimButton>& type);

  /// Twice the amount, for a video.
  bool doubles = false;

 protected:
  void HandleButtonClick() override;
};
