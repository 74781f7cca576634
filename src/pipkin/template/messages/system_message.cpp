/*
 * Shows a timed toast and a loading panel through one shared instance, to which the static calls
 * forward. A toast passes through a wait, a fade and a hide, and `animationTweenCase_` holds the
 * step that is under way so that a click or a new toast can stop it. Loading takes precedence: it
 * closes the toast and turns later ones away until it ends.
 */
#include "pipkin/template/messages/system_message.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/ui_utils.h"

namespace Pipkin {
namespace {

constexpr float kSpinDegreesPerSecond = -50;
constexpr float kFadeSeconds = 0.5F;

}  // namespace

void SystemMessage::Describe(engine::Type<SystemMessage>& type) {
  type.Field("messagePanelRectTransform", &SystemMessage::messagePanelRectTransform)
      .Field("messageText", &SystemMessage::messageText)
      .Field("loadingPanelObject", &SystemMessage::loadingPanelObject)
      .Field("loadingStatusText", &SystemMessage::loadingStatusText)
      .Field("loadingIconRectTransform", &SystemMessage::loadingIconRectTransform)
      .Operation("OnPanelClick", &SystemMessage::OnPanelClick);
}

void SystemMessage::ShowMessage(const std::string& message, float duration) {
  // Without an instance the text still reaches the log; the other static calls then do nothing.
  if (!floatingMessage_) {
    engine::Log("[System Message]: {}", message);
    engine::LogError("[System Message]: ShowMessage() method has called, but module isn't initialized!");
  } else if (!floatingMessage_->isLoadingActive_) {
    floatingMessage_->ShowToast(message, duration);
  }
}

void SystemMessage::ShowLoadingPanel() {
  if (!floatingMessage_) return;
  floatingMessage_->HideToast();
  floatingMessage_->SetLoading(true);
}

void SystemMessage::ChangeLoadingMessage(const std::string& message) {
  if (floatingMessage_) floatingMessage_->loadingStatusText->text = message;
}

void SystemMessage::HideLoadingPanel() {
  if (floatingMessage_) floatingMessage_->SetLoading(false);
}

void SystemMessage::OnStart() {
  // A later instance leaves before any set-up, so its panels stay as the scene has them.
  if (floatingMessage_) return;
  floatingMessage_ = this;
  UIUtils::MatchSize(GetComponent<engine::CanvasScaler>());
  messagePanelCanvasGroup_ = GetObject().GetOrAddComponent<engine::CanvasGroup>();
  // A label that is no raycast target gets no pointer events, and the click below would not
  // arrive.
  messageText->raycastTarget = true;
  AddEvent(*messageText, engine::PointerEventType::PointerClick, {this, &SystemMessage::OnPanelClick});
  SetLoading(false);
  // `HideToast` writes to the canvas group, so it must come after that has been fetched.
  HideToast();
}

void SystemMessage::OnFrame() {
  if (!isLoadingActive_) return;
  // Scaled by the frame's length to keep the speed even: a frame of 0.02 seconds turns the icon by
  // -1 degree. The product is normalized because rounding errors would otherwise build up over
  // many frames.
  const auto turn = engine::FromEulerAngles({0, 0, kSpinDegreesPerSecond * engine::Time::DeltaTime()});
  loadingIconRectTransform->SetLocalRotation(
      glm::normalize(loadingIconRectTransform->LocalRotation() * turn));
}

void SystemMessage::ShowToast(const std::string& message, float duration) {
  // Stops the previous toast's timer as well, which would otherwise close the new toast too soon.
  HideToast();
  messageText->text = message;
  messagePanelRectTransform->GetObject().SetActive(true);
  // Without a delay, the fade has begun by the time that this call returns.
  const auto wait = Tween::DelayedCall(duration, {this, [this] { FadeToast(kFadeSeconds); }}, true);
  // An empty `wait` must not replace the handle that `FadeToast` has by then stored in the same
  // field, or the fade could no longer be stopped.
  if (wait) animationTweenCase_ = wait;
}

void SystemMessage::FadeToast(float seconds) {
  // Reached from the timer and from a click. A click during the wait cancels the timer, and one
  // during the fade replaces that fade with a new one.
  KillActive(animationTweenCase_);
  animationTweenCase_ = DOFade(messagePanelCanvasGroup_, 0, Timing::Unscaled(seconds))
                            ->SetEasing(Ease::Type::CircOut)
                            ->OnComplete({this, &SystemMessage::HideToast});
}

// The loading panel is in the same group, so the fade must be undone.
void SystemMessage::HideToast() {
  // The tween goes first, since a fade still running would lower the alpha again after it is set
  // to 1.
  KillActive(animationTweenCase_);
  messagePanelRectTransform->GetObject().SetActive(false);
  messagePanelCanvasGroup_->alpha = 1;
}

void SystemMessage::SetLoading(bool loading) {
  // The flag also gates the icon's spin in `OnFrame` and new toasts in `ShowMessage`.
  isLoadingActive_ = loading;
  loadingPanelObject->SetActive(loading);
}

}  // namespace Pipkin
