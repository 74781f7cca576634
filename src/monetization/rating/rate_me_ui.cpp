/*
 * Registers the four buttons as fields on top of those of the base popup, so that a scene's data
 * can fill them in.
 */
#include "monetization/rating/rate_me_ui.h"

#include "engine/ui/controls/button.h"

void RateMeUI::Describe(engine::Type<RateMeUI>& type) {
  type.Base<ModalWithClosePopup>()
      .Field("remindMeLaterButton", &RateMeUI::remindMeLaterButton_)
      .Field("rateItButton", &RateMeUI::rateItButton_)
      .Field("dontShowAgainButton", &RateMeUI::dontShowAgainButton_)
      .Field("leaveFeedback", &RateMeUI::leaveFeedback_);
}
