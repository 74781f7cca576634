/*
 * Sells something for a currency at the press of a button. Init stores the price and draws it, and
 * Subscribe then ties the button's look to the balance of that currency. A click checks the
 * balance again, takes the price and raises Purchased.
 */
#include "pipkin/template/currencies/ui_currency_button.h"

#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/feedback/button_feedback.h"

namespace Pipkin {

void UICurrencyButton::Describe(engine::Type<UICurrencyButton>& type) {
  using Self = UICurrencyButton;
  type.Field("currencyType", &Self::currencyType)
      .Field("disableMode", &Self::disableMode)
      .Field("activeButtonSprite", &Self::activeButtonSprite)
      .Field("disabledButtonSprite", &Self::disabledButtonSprite)
      .Field("activeButtonColor", &Self::activeButtonColor)
      .Field("disabledButtonColor", &Self::disabledButtonColor)
      .Field("button", &Self::button)
      .Field("buttonImage", &Self::buttonImage)
      .Field("buttonText", &Self::buttonText)
      .Field("currencyImage", &Self::currencyImage)
      .Field("textAndIconCanvasGroup", &Self::textAndIconCanvasGroup);
}

void UICurrencyButton::Init(int price, CurrencyType type) {
  // An empty currentPrice_ marks the first Init, so later price changes don't add a second click
  // listener. The check has to stay ahead of emplace.
  if (!currentPrice_) button->onClick.Add(this, &UICurrencyButton::OnButtonClicked);
  currencyType = type;
  currentPrice_.emplace(type, price);
  currencyImage->sprite = currentPrice_->GetCurrency().Icon();
  buttonText->text = currentPrice_->FormattedPrice();
  Subscribe();
}

void UICurrencyButton::Subscribe() {
  // OnEnable can come before Init, when there is no price to follow yet.
  if (!currentPrice_) return;
  // Init and OnEnable both lead here, and one listener is enough.
  Unsubscribe();
  currentPrice_->GetCurrency().OnCurrencyChanged.Add(this, &UICurrencyButton::UpdateVisuals);
  UpdateVisuals();
}

void UICurrencyButton::Unsubscribe() {
  CurrencyController::UnsubscribeGlobalCallback({this, &UICurrencyButton::UpdateVisuals});
}

void UICurrencyButton::UpdateVisuals() {
  // With a price of 100, a balance of 80 dims the content to 0.6 and blocks clicks, whichever
  // disableMode is set.
  const bool affordable = currentPrice_->EnoughMoneyOnBalance();
  button->interactable = affordable;
  textAndIconCanvasGroup->alpha = affordable ? 1 : 0.6F;
  if (disableMode == DisableMode::Color) {
    buttonImage->color = affordable ? activeButtonColor : disabledButtonColor;
  } else {
    buttonImage->sprite = affordable ? activeButtonSprite : disabledButtonSprite;
  }
}

void UICurrencyButton::OnButtonClicked() {
  PlayButtonFeedback();
  if (!currentPrice_->EnoughMoneyOnBalance()) return;
  // The price is taken before the event, so listeners already see the reduced balance.
  currentPrice_->SubstractFromBalance();
  Purchased.Invoke();
}

}  // namespace Pipkin
