/*
 * Builds a button for each power-up it is given and keeps the row current. Changed behaviours are
 * redrawn frame by frame, the whole row after a use, and the level index decides which buttons are
 * active. It also reuses a single floating message, which rises and then hides. `CreateButtons`
 * has to run before a message is shown, because it records the message's place and width.
 */
#include "puzzle/power_ups/buttons/power_up_panel_base.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/power_ups/buttons/power_up_button_base.h"
#include "shell/localization/localization.h"

using namespace engine;

namespace {

constexpr Vec2 kFloatingTextRise{0, 50};

}  // namespace

void PowerUpPanelBase::Describe(Type<PowerUpPanelBase>& type) {
  type.Field("containerTransform", &PowerUpPanelBase::containerTransform_)
      .Field("itemPrefab", &PowerUpPanelBase::itemPrefab_)
      .Field("floatingTextRectTransform", &PowerUpPanelBase::floatingTextRectTransform_)
      .Field("floatingText", &PowerUpPanelBase::floatingText_)
      .Field("floatingTextDelay", &PowerUpPanelBase::floatingTextDelay_)
      .Field("floatingTextEasing", &PowerUpPanelBase::floatingTextEasing_)
      .Field("powerUpPurchasePanel", &PowerUpPanelBase::powerUpPurchasePanel_);
}

void PowerUpPanelBase::CreateButtons(const std::vector<Ref<PUBehavior>>& powerUps) {
  // Taken before a message first moves or resizes the rectangle, so that each one starts from the
  // same place and width.
  defaultFloatingTextPosition_ = floatingTextRectTransform_->AnchoredPosition();
  defaultFloatingTextWidth_ = floatingTextRectTransform_->Size().x;
  for (const Ref<PUBehavior> behavior : powerUps) {
    const auto button = uiBehaviors_.emplace_back(Instantiate(itemPrefab_, containerTransform_));
    button->Init(*behavior);
  }
  if (powerUpPurchasePanel_) powerUpPurchasePanel_->Init();
}

void PowerUpPanelBase::OnFrame() {
  for (const auto button : uiBehaviors_) {
    // However often a behaviour changes between two frames, it costs one redraw here.
    if (button->Behavior().IsDirty()) button->Redraw();
  }
}

Ref<PowerUpButtonBase> PowerUpPanelBase::GetPanel(PUType type) const {
  for (const auto button : uiBehaviors_) {
    if (button->Settings().type == type) return button;
  }
  // No button was made for this type; `HidePanel` and `ShowPanel` then do nothing.
  return nullptr;
}

void PowerUpPanelBase::OnLevelStarted(int levelIndex) {
  for (const auto button : uiBehaviors_) {
    // The required level is compared with the index itself: with 5 required, index 4 disables the
    // button and index 5 activates it.
    levelIndex < button->Settings().requiredLevel ? button->Disable() : button->Activate();
  }
}

void PowerUpPanelBase::OnPowerUpUsed(PUBehavior& behavior) {
  RedrawPanels();
  const std::string key = behavior.GetFloatingMessage();
  // An empty key means that the power-up has no message; the redraw above happens regardless.
  if (!key.empty()) SpawnFloatingText(Lexiwell::Localization::Get(key));
}

void PowerUpPanelBase::RedrawPanels() {
  for (const auto button : uiBehaviors_) button->Redraw();
}

void PowerUpPanelBase::SpawnFloatingText(const std::string& text) {
  // A message still rising is stopped first, or its completion would hide the new one early.
  Pipkin::KillActive(floatingTextTweenCase_);
  RectTransform& message = *floatingTextRectTransform_;
  message.GetObject().SetActive(true);
  floatingText_->text = text;
  // The width stays fixed and the height follows the text, so the label must hold the new text
  // before it is measured.
  message.SetSize({defaultFloatingTextWidth_, floatingText_->PreferredSize(defaultFloatingTextWidth_).y});
  message.SetAnchoredPosition(defaultFloatingTextPosition_);
  // `floatingTextDelay_` serves as the length of the rise, at whose end the message is hidden.
  floatingTextTweenCase_ =
      Pipkin::DOAnchoredPosition(message, defaultFloatingTextPosition_ + kFloatingTextRise,
                                 floatingTextDelay_)
          ->SetEasing(floatingTextEasing_)
          ->OnComplete({this, [this] { floatingTextRectTransform_->GetObject().SetActive(false); }});
}

void PowerUpPanelBase::HidePanels() {
  // Hides the object but leaves `IsActive` alone, which lets `ShowPanels` bring back just the
  // buttons that the level offers.
  for (const auto button : uiBehaviors_) button->GetObject().SetActive(false);
}

void PowerUpPanelBase::HidePanel(PUType type) {
  if (const auto button = GetPanel(type)) button->GetObject().SetActive(false);
}

void PowerUpPanelBase::ShowPanels() {
  for (const auto button : uiBehaviors_) ShowPanel(button->Settings().type);
}

void PowerUpPanelBase::ShowPanel(PUType type) {
  // Shows the object directly, so the button returns at once, without the growth that `Activate`
  // plays.
  if (const auto button = GetPanel(type); button && button->IsActive()) button->GetObject().SetActive(true);
}
