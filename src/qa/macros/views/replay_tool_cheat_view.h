#pragma once

#include "qa/popup/cheats_ui_section.h"

namespace engine {
class Button;
}

/// The cheats popup's page that calls up the replay tool.
class ReplayToolCheatView : public CheatsUISection {
 public:
  static void Describe(engine::Type<ReplayToolCheatView>& type);

  static inline engine::Event<bool> OnShowReplaySystemUI;

 private:
  void OnStart() override;

  engine::Ref<engine::Button> showButton_, hideButton_;
};
