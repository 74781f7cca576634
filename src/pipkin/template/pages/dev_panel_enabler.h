#pragma once

#include "engine/scene/scene_object.h"

namespace Pipkin {

/// Keeps the developers' buttons from players.
class DevPanelEnabler {
 public:
  static bool IsDevPanelDisplayed() { return false; }

  static void RegisterPanel(engine::Ref<engine::SceneObject> panel) {
    panel_ = panel;
    panel_->SetActive(IsDevPanelDisplayed());
  }

 private:
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<engine::SceneObject> panel_;
};

}  // namespace Pipkin
