#pragma once

#include "flowkit/menu/menu.h"

/// An option in the player's language, which also chooses the dialog, its title and its own button.
class GlimMenu final : public Flowkit::Menu {
 public:
  static void Describe(engine::Type<GlimMenu>& type);

  std::string menuTitle;
  /// A key of `NarrativeAssets`, for when `setMenuDialog` is not set.
  std::string selectedDialog;
  /// Which of the dialog's option templates, from 0.
  int menuButton = 0;

 private:
  void OnEnter() override;
  std::string OptionText() const override;
};
