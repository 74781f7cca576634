/*
 * Fills the purchase panel from one power-up's settings, buys that power-up on request and tells
 * UIController when the panel opens and closes. Show keeps the settings, the purchase button takes
 * the type from them, and PUController does the paying and counting. Handlers are attached once at
 * creation, so showing the panel again does not stack them.
 */
#include "pipkin/template/power_ups/pu_ui_purchase_panel.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/power_ups/pu_controller.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "puzzle/power_ups/pu_settings.h"

namespace Pipkin {

void PUUIPurchasePanel::Describe(engine::Type<PUUIPurchasePanel>& type) {
  type.Field("powerUpPurchasePanel", &PUUIPurchasePanel::powerUpPurchasePanel_)
      .Field("safeAreaTransform", &PUUIPurchasePanel::safeAreaTransform_)
      .Field("powerUpPurchasePreview", &PUUIPurchasePanel::powerUpPurchasePreview_)
      .Field("powerUpPurchaseAmountText", &PUUIPurchasePanel::powerUpPurchaseAmountText_)
      .Field("powerUpPurchaseDescriptionText", &PUUIPurchasePanel::powerUpPurchaseDescriptionText_)
      .Field("powerUpPurchasePriceText", &PUUIPurchasePanel::powerUpPurchasePriceText_)
      .Field("powerUpPurchaseIcon", &PUUIPurchasePanel::powerUpPurchaseIcon_)
      .Field("smallCloseButton", &PUUIPurchasePanel::smallCloseButton_)
      .Field("bigCloseButton", &PUUIPurchasePanel::bigCloseButton_)
      .Field("purchaseButton", &PUUIPurchasePanel::purchaseButton_)
      .Field("currencyPanel", &PUUIPurchasePanel::currencyPanel_);
}

void PUUIPurchasePanel::OnCreate() {
  smallCloseButton_->onClick.Add(this, &PUUIPurchasePanel::ClosePurchasePUPanel);
  bigCloseButton_->onClick.Add(this, &PUUIPurchasePanel::ClosePurchasePUPanel);
  purchaseButton_->onClick.Add(this, &PUUIPurchasePanel::PurchasePUButton);
}

void PUUIPurchasePanel::Init() { NotchSaveArea::RegisterRectTransform(safeAreaTransform_); }

void PUUIPurchasePanel::Show(engine::Ref<PUSettings> settings) {
  // Kept because the purchase click comes later and does not say which power-up it is for.
  settings_ = settings;
  currencyPanel_->Init();
  powerUpPurchasePanel_->SetActive(true);
  powerUpPurchasePreview_->sprite = settings->icon;
  powerUpPurchaseDescriptionText_->text = settings->description;
  // The price covers the whole pack: a price of 100 beside "x3" means 100 for all three.
  powerUpPurchasePriceText_->text = std::to_string(settings->price);
  powerUpPurchaseAmountText_->text = fmt::format("x{0}", settings->purchaseAmount);
  // The icon is that of the currency the price is in, while the preview above shows the power-up.
  powerUpPurchaseIcon_->sprite = CurrencyController::GetCurrency(settings->currencyType).Icon();
  // Told last, when the panel is active and filled, so IsOpened already answers true.
  UIController::OnPopupWindowOpened(this);
}

void PUUIPurchasePanel::PurchasePUButton() {
  PlayButtonSound();
  // A refusal means the type is unknown or the currency falls short. In the second case
  // PurchasePowerUp has already opened the store page.
  if (PUController::PurchasePowerUp(settings_->type)) ClosePurchasePUPanel();
}

void PUUIPurchasePanel::ClosePurchasePUPanel() {
  // Switched off before the controller is told, so IsOpened already answers false by then.
  powerUpPurchasePanel_->SetActive(false);
  UIController::OnPopupWindowClosed(this);
}

}  // namespace Pipkin
