#pragma once

#include "pipkin/template/power_ups/pu_controller.h"
#include "puzzle/power_ups/buttons/power_up_panel_base.h"

namespace Pipkin {

/// The game page's row of power-up buttons.
class PUUIController final : public PowerUpPanelBase {
 public:
  void Init(const PUController& controller) { CreateButtons(controller.ActivePowerUps()); }
};

}  // namespace Pipkin
