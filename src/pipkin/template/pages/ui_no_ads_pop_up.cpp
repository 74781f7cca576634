/*
 * Runs the no-ads offer: the backdrop fades in, the panel scales up, and either close button or a
 * finished NoAds purchase ends it. Opening and closing are both reported to UIController. Init
 * wires the buttons and hides the visuals, so it comes before the first Show.
 */
#include "pipkin/template/pages/ui_no_ads_pop_up.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/purchases/iap_button.h"
#include "pipkin/template/purchases/iap_manager.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

void UINoAdsPopUp::Describe(engine::Type<UINoAdsPopUp>& type) {
  type.Field("panelScalable", &UINoAdsPopUp::panelScalable_)
      .Field("bigCloseButton", &UINoAdsPopUp::bigCloseButton_)
      .Field("smallCloseButton", &UINoAdsPopUp::smallCloseButton_)
      .Field("removeAdsButton", &UINoAdsPopUp::removeAdsButton_);
}

void UINoAdsPopUp::OnEnable() {
  IAPManager::OnPurchaseComplete.Add(this, &UINoAdsPopUp::OnPurchaseCompleted);
}
void UINoAdsPopUp::OnDisable() { IAPManager::OnPurchaseComplete.RemoveAllOf(this); }

void UINoAdsPopUp::Init() {
  backFade_ = UIFadeAnimation(GetComponent<engine::CanvasGroup>());
  bigCloseButton_->onClick.Add(this, &UINoAdsPopUp::ClosePanel);
  smallCloseButton_->onClick.Add(this, &UINoAdsPopUp::ClosePanel);
  // The product button is set up only once the purchase module is ready, or at once if it already
  // is, so that it can draw the real price.
  IAPManager::SubscribeOnPurchaseModuleInitted(
      {this, [this] { removeAdsButton_->Init(ProductKeyType::NoAds); }});
  backFade_.HideAtOnce();
  panelScalable_.HideAtOnce();
}

void UINoAdsPopUp::Show() {
  AllowClosing(true);
  GetObject().SetActive(true);
  // The panel starts hidden on each opening, and the callback given to the fade scales it up.
  panelScalable_.HideAtOnce();
  backFade_.Show(0.2F, 0, false, {this, [this] { panelScalable_.Show(1.1F, 0.3F); }});
  UIController::OnPopupWindowOpened(this);
}

void UINoAdsPopUp::ClosePanel() {
  // Both buttons go dead for the closing animation, so a second click cannot close twice. Show
  // wakes them again.
  AllowClosing(false);
  backFade_.Hide(0.2F);
  panelScalable_.Hide(1.1F, 0.4F, 0, false, {this, [this] { GetObject().SetActive(false); }});
  UIController::OnPopupWindowClosed(this);
}

void UINoAdsPopUp::OnPurchaseCompleted(ProductKeyType productKeyType) {
  if (productKeyType != ProductKeyType::NoAds) return;
  AdsManager::DisableForcedAd();
  GetObject().SetActive(false);
  UIController::OnPopupWindowClosed(this);
}

void UINoAdsPopUp::AllowClosing(bool allowed) {
  bigCloseButton_->interactable = smallCloseButton_->interactable = allowed;
}

}  // namespace Pipkin
