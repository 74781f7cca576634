/*
 * One panel serves different power-ups: Show takes the settings of the one on offer, and a
 * purchase buys from the settings last shown. It acts as a popup for the page controller and as
 * the purchase panel for the power-up buttons.
 */
#pragma once

#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/ui/pages/ui_page.h"
#include "puzzle/power_ups/buttons/power_up_panel_base.h"

namespace Pipkin {

/// Offers a pack of one power-up for the template's currency.
class PUUIPurchasePanel final : public engine::Component, public IPowerUpPurchasePanel, public IPopupWindow {
 public:
  static void Describe(engine::Type<PUUIPurchasePanel>& type);

  // Follows the panel object, which Show and ClosePurchasePUPanel switch, and not this component's
  // own state.
  bool IsOpened() const override { return powerUpPurchasePanel_->ActiveSelf(); }

  void Init() override;
  void Show(engine::Ref<PUSettings> settings) override;
  /// It stays open when the currency does not reach.
  void PurchasePUButton();
  // Both close buttons and a successful purchase end here.
  void ClosePurchasePUPanel();

 private:
  void OnCreate() override;

  engine::Ref<engine::SceneObject> powerUpPurchasePanel_;
  engine::Ref<engine::RectTransform> safeAreaTransform_;
  engine::Ref<engine::Image> powerUpPurchasePreview_;
  engine::Ref<engine::Label> powerUpPurchaseAmountText_;
  engine::Ref<engine::Label> powerUpPurchaseDescriptionText_;
  engine::Ref<engine::Label> powerUpPurchasePriceText_;
  engine::Ref<engine::Image> powerUpPurchaseIcon_;
  engine::Ref<engine::Button> smallCloseButton_;
  engine::Ref<engine::Button> bigCloseButton_;
  engine::Ref<engine::Button> purchaseButton_;
  engine::Ref<CurrencyUIPanelSimple> currencyPanel_;

  // None until the first Show, so a purchase needs a Show before it.
  engine::Ref<PUSettings> settings_;
};

}  // namespace Pipkin
