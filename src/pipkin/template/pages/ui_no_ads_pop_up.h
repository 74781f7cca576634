/*
 * A popup that counts as open for as long as its own scene object is active, and that hears of
 * purchases only while enabled.
 */
#pragma once

#include "pipkin/template/purchases/iap_settings.h"
#include "pipkin/ui/pages/ui_page.h"
#include "pipkin/ui/ui_animations.h"

namespace engine {
class Button;
}

namespace Pipkin {

class IAPButton;

/// Sells the end of forced ads. Author it inactive, with a `CanvasGroup`.
class UINoAdsPopUp final : public engine::Component, public IPopupWindow {
 public:
  static void Describe(engine::Type<UINoAdsPopUp>& type);

  // Stays true during the closing animation, since ClosePanel deactivates the object only in the
  // panel's callback.
  bool IsOpened() const override { return GetObject().ActiveSelf(); }

  void Init();
  void Show();
  void ClosePanel();
  void OnPurchaseCompleted(ProductKeyType productKeyType);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void AllowClosing(bool allowed);

  UIScaleAnimation panelScalable_;
  engine::Ref<engine::Button> bigCloseButton_;
  engine::Ref<engine::Button> smallCloseButton_;
  engine::Ref<IAPButton> removeAdsButton_;

  // Not authored: Init builds it from the CanvasGroup on this object.
  UIFadeAnimation backFade_;
};

}  // namespace Pipkin
