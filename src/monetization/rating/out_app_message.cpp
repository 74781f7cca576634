/*
 * Shows a warning popup and acts on the answer. The caller fills it through `SetMessageSimple` or
 * `SetMessage`, which keep the callback and wire the accept button, and then activates it.
 * `OnEnable` sets up the canvas and takes the back button from the popup stack. Accepting runs the
 * callback, while a close button or Escape does not; both ways go through `Close`, whose
 * deactivation leads to `OnDisable` and hands the back button back.
 */
#include "monetization/rating/out_app_message.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/player_action.h"
#include "shell/popups/popup_navigation_controller.h"

using Glimmerbark::RivirevarerManager::PopupNavigationController;

void OutAppMessage::Describe(engine::Type<OutAppMessage>& type) {
  type.Field("title", &OutAppMessage::title)
      .Field("message", &OutAppMessage::message)
      .Field("acceptButton", &OutAppMessage::acceptButton)
      .Field("closeButtons", &OutAppMessage::closeButtons)
      .Field("sortingLayerName", &OutAppMessage::sortingLayerName);
}

void OutAppMessage::OnCreate() {
  for (const auto button : closeButtons) button->onClick.Add(this, &OutAppMessage::OnCancel);
}

void OutAppMessage::OnEnable() {
  using engine::SortingLayer;
  const auto canvas = GetComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::Camera;
  canvas->worldCamera = engine::Camera::Main();
  // A name that is no sorting layer falls back to `OverUI`.
  canvas->sortingLayer = engine::ParseEnum<SortingLayer>(sortingLayerName).value_or(SortingLayer::OverUI);
  canvas->sortingOrder = 11;
  canvas->planeDistance = 1;
  // This flag is shared with the popup stack, so `OnDisable` has to set it again or the back
  // button would stay off.
  PopupNavigationController::AllowBackButton = false;
}

void OutAppMessage::OnLateFrame() {
  if (!engine::Input::KeyPressed(engine::Key::Escape)) return;
  const engine::PlayerAction asked;
  OnCancel();
}

void OutAppMessage::OnDisable() { PopupNavigationController::AllowBackButton = true; }

void OutAppMessage::SetMessageSimple(const std::string& messageString, engine::Callback<> acceptCallback,
                                     const std::string& titleString) {
  // Filling the same popup twice must not leave two accept handlers on the button.
  acceptButton->onClick.Clear();
  acceptButton->onClick.Add(this, &OutAppMessage::OnAcceptSimple);
  callback_ = std::move(acceptCallback);
  message->text = messageString;
  // An empty title keeps the text that the label already has.
  if (!titleString.empty()) title->text = titleString;
}

void OutAppMessage::SetMessage(const std::string& messageString, const std::string& urlString,
                               engine::Callback<> acceptCallback, const std::string& titleString) {
  SetMessageSimple(messageString, std::move(acceptCallback), titleString);
  // `SetMessageSimple` has just added `OnAcceptSimple`; if it stayed, one press would run the
  // callback twice.
  acceptButton->onClick.Clear();
  acceptButton->onClick.Add(this, &OutAppMessage::OnAccept);
  url_ = urlString;
}

void OutAppMessage::OnAcceptSimple() {
  callback_();
  Close();
}

void OutAppMessage::OnAccept() {
  Close();
  engine::Application::OpenUrl(url_);
  callback_();
}

void OutAppMessage::Close() {
  GetObject().SetActive(false);
  engine::Destroy(GetObject());
}
