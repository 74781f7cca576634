#pragma once

#include <string>
#include <vector>

#include "shell/platform/links/out_of_app_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// Warns that the next step leads out of the game. It is on no popup stack: copy it, fill it and activate it.
/// It has the back key to itself, and destroys itself once answered.
class OutAppMessage : public engine::Component, public IOutAppMessage {
 public:
  static void Describe(engine::Type<OutAppMessage>& type);

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> message;
  engine::Ref<engine::Button> acceptButton;
  std::vector<engine::Ref<engine::Button>> closeButtons;
  std::string sortingLayerName = "OverUI";

  void SetMessageSimple(const std::string& messageString, engine::Callback<> acceptCallback,
                        const std::string& titleString) override;
  /// Accepting opens the link first.
  void SetMessage(const std::string& messageString, const std::string& urlString,
                  engine::Callback<> acceptCallback, const std::string& titleString);

  void OnAcceptSimple();
  void OnAccept();
  void OnCancel() { Close(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  /// Late, so that the press which closes it is not also taken by the popup below.
  void OnLateFrame() override;
  void OnDisable() override;

  void Close();

  std::string url_;
  engine::Callback<> callback_;
};
