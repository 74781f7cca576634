/*
 * Offers each sample button's action by name, so that a panel can call it. ShowRectangle takes an
 * argument, whether to animate; the others take none.
 */
#include "monetization/crosspromo/cross_promo_example.h"

void CrossPromoExample::Describe(engine::Type<CrossPromoExample>& type) {
  type.Operation("ShowBanner", &CrossPromoExample::ShowBanner)
      .Operation("ShowBannerAnimated", &CrossPromoExample::ShowBannerAnimated)
      .Operation("ShowIcon", &CrossPromoExample::ShowIcon)
      .Operation("ShowIconAnimated", &CrossPromoExample::ShowIconAnimated)
      .Operation("ShowRectangle", &CrossPromoExample::ShowRectangle)
      .Operation("ShowPopup", &CrossPromoExample::ShowPopup)
      .Operation("ShowPopupAnimated", &CrossPromoExample::ShowPopupAnimated)
      .Operation("ShowFullscreen", &CrossPromoExample::ShowFullscreen);
}
