/*
 * Holds the buttons of the rating popup and hands them out through read-only getters, while
 * opening, closing and the accept and close callbacks come from the base class. It has no logic of
 * its own for a press.
 */
#pragma once

#include "shell/popups/modal_popup.h"

/// The popup that asks for a rating. `RateMeManager` binds its buttons.
class RateMeUI : public Glimmerbark::RivirevarerManager::ModalWithClosePopup {
 public:
  static void Describe(engine::Type<RateMeUI>& type);

  engine::Ref<engine::Button> RemindMeLaterButton() const { return remindMeLaterButton_; }
  engine::Ref<engine::Button> RateItButton() const { return rateItButton_; }
  engine::Ref<engine::Button> DontShowAgainButton() const { return dontShowAgainButton_; }
  /// May be none.
  engine::Ref<engine::Button> LeaveFeedback() const { return leaveFeedback_; }

 private:
  engine::Ref<engine::Button> remindMeLaterButton_;
  engine::Ref<engine::Button> rateItButton_;
  engine::Ref<engine::Button> dontShowAgainButton_;
  engine::Ref<engine::Button> leaveFeedback_;
};
