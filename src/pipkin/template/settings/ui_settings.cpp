/*
 * Runs the settings page: sizes the panel to its visible rows, slides it in and out, and tells the
 * UIController when each move has ended. Init records the panel's resting place, from which both
 * animations work out their positions. Slide runs the movement and the background fade as a pair,
 * after stopping the previous pair. A SettingsPanelButton opens the page, and the close button or
 * a press on the background hides it.
 */
#include "pipkin/template/settings/ui_settings.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/core/color_extensions.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"
#include "pipkin/ui/pages/ui_controller.h"
#include "pipkin/ui/ui_utils.h"

namespace Pipkin {

namespace {

// Added to the resting place: a panel at (0, 100) hides at (0, -1900).
constexpr engine::Vec2 kHiddenOffset{0, -2000};
constexpr float kSlideSeconds = 0.3F;
constexpr float kBackgroundAlpha = 0.3F;

bool TakesRoom(const engine::Transform& row) {
  // A group counts by its children, so one whose rows are all hidden adds no height even while its
  // own object is active.
  const auto group = row.GetComponent<SettingsElementsGroup>();
  return group ? group->IsGroupActive() : row.GetObject().ActiveSelf();
}

}  // namespace

bool SettingsElementsGroup::IsGroupActive() const {
  return std::ranges::any_of(GetTransform().Children(),
                             [](auto child) { return child->GetObject().ActiveSelf(); });
}

engine::Ref<engine::Button> SettingsPanelButton::GetButton() const { return GetComponent<engine::Button>(); }

void SettingsPanelButton::OnCreate() {
  GetButton()->onClick.Add([] {
    UIController::ShowPage<UISettings>();
    AudioController::PlaySound(&AudioClips::buttonSound);
  });
}

void UISettings::Describe(engine::Type<UISettings>& type) {
  type.Field("backgroundImage", &UISettings::backgroundImage)
      .Field("panelRectTransform", &UISettings::panelRectTransform)
      .Field("contentRectTransform", &UISettings::contentRectTransform)
      .Field("closeButton", &UISettings::closeButton);
}

void UISettings::Init() {
  // Must be read before the first show, which moves the panel.
  panelPlace_ = panelRectTransform->AnchoredPosition();
  closeButton->onClick.Add(this, &UISettings::OnCloseButtonClicked);
  AddEvent(*backgroundImage, engine::PointerEventType::PointerDown, {this, &UISettings::OnBackgroundClicked});
}

void UISettings::RecalculatePanelSize() {
  // Stretched content has a negative size delta for its margins: -120 gives 120, and two visible
  // rows of 100 make a panel of 320.
  float height = std::abs(contentRectTransform->SizeDelta().y);
  for (const auto row : contentRectTransform->Children()) {
    if (TakesRoom(*row)) height += row->GetRectTransform()->Size().y;
  }
  panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, height});
}

void UISettings::PlayShowAnimation() {
  RecalculatePanelSize();
  panelRectTransform->SetAnchoredPosition(panelPlace_ + kHiddenOffset);
  SetAlpha(*backgroundImage, 0);
  const auto opened = [this] {
    UIController::OnPageOpened(*this);
    UIController::OnPopupWindowOpened(this);
  };
  Slide(panelPlace_, kBackgroundAlpha, Ease::Type::SineOut)->OnComplete({this, opened});
}

void UISettings::PlayHideAnimation() {
  const auto closed = [this] {
    UIController::OnPageClosed(*this);
    UIController::OnPopupWindowClosed(this);
  };
  Slide(panelPlace_ + kHiddenOffset, 0, Ease::Type::SineIn)->OnComplete({this, closed});
}

// Returns the fade, whose end stands for both, as the two last equally long; the easing applies to
// the movement only.
TweenCasePtr UISettings::Slide(engine::Vec2 position, float backgroundAlpha, Ease::Type easing) {
  KillActive(slideCases_);
  slideCases_ = {DOAnchoredPosition(panelRectTransform, position, kSlideSeconds)->SetEasing(easing),
                 DOFade(backgroundImage, backgroundAlpha, kSlideSeconds)};
  return slideCases_.back();
}

void UISettings::OnCloseButtonClicked() {
  AudioController::PlaySound(&AudioClips::buttonSound);
  UIController::HidePage<UISettings>();
}

void UISettings::OnBackgroundClicked(engine::PointerEvent&) { UIController::HidePage<UISettings>(); }

}  // namespace Pipkin
