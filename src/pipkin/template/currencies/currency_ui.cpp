/*
 * Draws the panel of one currency and animates its coming and going. `Init` has to run first, as
 * it fetches the components that the rest use. Hiding has two stages, a fade and then a fold that
 * ends by deactivating the object. Both stages and the fade-in share one tween handle, so showing
 * the panel can cancel whichever is running; the delayed hide has its own.
 */
#include "pipkin/template/currencies/currency_ui.h"

#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "pipkin/template/currencies/currency_controller.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {
namespace {

constexpr float kMoveSeconds = 0.3F;

}  // namespace

void CurrencyUI::Describe(engine::Type<CurrencyUI>& type) {
  type.Field("text", &CurrencyUI::text).Field("icon", &CurrencyUI::icon);
}

void CurrencyUI::Init(const Currency& currency) {
  // A panel that is used again may still have a fade or a delayed hide running, which would act on
  // the new currency.
  Clear();
  currencyType_ = currency.GetCurrencyType();
  canvasGroup_ = GetObject().GetOrAddComponent<engine::CanvasGroup>();
  layoutElement_ = GetObject().GetOrAddComponent<engine::LayoutElement>();
  canvasGroup_->alpha = 0;
  layoutElement_->preferredHeight = CurrencyUIHelper::kPanelHeight;
  icon->sprite = currency.Icon();
  Redraw();
}

void CurrencyUI::Redraw() { SetAmount(CurrencyController::Get(currencyType_)); }

void CurrencyUI::SetAmount(int amount) {
  using CurrencyUIHelper::PANEL_SIZES;
  text->text = CurrencyHelper::Format(amount);
  // "999" has length 3 and takes entry 2, 240 wide; lengths over 6 take the last. `Format` returns
  // at least one character, so the index cannot drop below 0.
  GetRectTransform()->SetSizeDelta(PANEL_SIZES[std::min(text->text.size(), std::size(PANEL_SIZES)) - 1]);
}

void CurrencyUI::Show() {
  Unfold();
  fadeTweenCase_ = DOFade(canvasGroup_, 1, kMoveSeconds);
}

void CurrencyUI::ShowImmediately() {
  Unfold();
  // `Unfold` has already killed any fade, so nothing overwrites this.
  canvasGroup_->alpha = 1;
}

void CurrencyUI::Hide() {
  KillActive(fadeTweenCase_);
  fadeTweenCase_ = DOFade(canvasGroup_, 0, kMoveSeconds)->OnComplete({this, &CurrencyUI::Fold});
}

void CurrencyUI::Unfold() {
  // Comes before the height and activity are restored; a fold left running would shrink the panel
  // again and deactivate it.
  KillActive(fadeTweenCase_);
  layoutElement_->preferredHeight = CurrencyUIHelper::kPanelHeight;
  GetObject().SetActive(true);
}

void CurrencyUI::Fold() {
  // The height shrinks before the object is deactivated, so the gap closes gradually.
  fadeTweenCase_ = DOPreferredHeight(layoutElement_, 0, kMoveSeconds)
                       ->SetEasing(Ease::Type::QuadOut)
                       ->OnComplete({this, [this] { GetObject().SetActive(false); }});
}

void CurrencyUI::Clear() {
  KillActive(fadeTweenCase_);
  KillDisable();
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
  KillDisable();
  disableTweenCase_ = Tween::DelayedCall(seconds, {this, [this, onDisable = std::move(onDisable)] {
                                                     Hide();
                                                     onDisable();
                                                   }});
}

void CurrencyUI::ResetDisable() {
  if (ExistsAndActive(disableTweenCase_)) disableTweenCase_->Reset();
}

void CurrencyUI::KillDisable() { KillActive(disableTweenCase_); }

}  // namespace Pipkin
