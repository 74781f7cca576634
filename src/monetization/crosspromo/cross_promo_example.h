/*
 * Forwards each button to the current CrossPromoManager. The manager must exist before a button is
 * pressed, and its answer whether an ad was shown is dropped here.
 */
#pragma once

#include "monetization/crosspromo/cross_promo_manager.h"

/// A sample panel with a button for each way of showing a promotion.
class CrossPromoExample : public engine::Component {
 public:
  static void Describe(engine::Type<CrossPromoExample>& type);

  // None, Top and Pop come from the using enum below; member bodies may use names declared later
  // in the class.
  void ShowBanner() { CrossPromoManager::Instance()->ShowBanner(None); }
  void ShowBannerAnimated() { CrossPromoManager::Instance()->ShowBanner(Top); }
  void ShowIcon() { CrossPromoManager::Instance()->ShowIcon(None); }
  void ShowIconAnimated() { CrossPromoManager::Instance()->ShowIcon(Pop); }
  void ShowRectangle(bool animated) { CrossPromoManager::Instance()->ShowRectangle(animated ? Pop : None); }
  void ShowPopup() { CrossPromoManager::Instance()->ShowPopup(None); }
  void ShowPopupAnimated() { CrossPromoManager::Instance()->ShowPopup(Pop); }
  void ShowFullscreen() { CrossPromoManager::Instance()->ShowFullscreen(); }

 private:
  using enum CrossPromoManager::AdDirection;
};
