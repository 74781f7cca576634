#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class AnyLabel;
}

enum class EInquiryHelp { None, Bug, Purchase, Suggestion, Other };

/// Writes a mail to support, with facts about the device, in the player's mail program. A minor is warned
/// first that this leaves the game, and writes to another address.
class ContactHelp : public engine::Component {
 public:
  static void Describe(engine::Type<ContactHelp>& type);

  /// Set by the privacy state, which the shell cannot include. Until then, everyone counts as a minor.
  static inline bool (*isMinor)() = [] { return true; };

  // All of these are optional.
  engine::Ref<engine::AnyLabel> userIDText, gameVersionText, mailTitle;
  engine::Ref<engine::SceneObject> popup;
  /// The template to make `popup` from.
  std::string outAppPopupRoute;
  /// Text keys.
  std::string outAppMessage, outAppTitle;

  void SetInquiry(EInquiryHelp inquiry) { inquiryType_ = inquiry; }
  void SendEmail();
  /// Without a popup that can ask, it writes the mail at once.
  void ShowOutAppPopup();
  void SendMailTo();

 private:
  void OnEnable() override;
  void OnStart() override;
  void CreatePopup();

  std::string userID_;
  std::string versionToShow_;
  EInquiryHelp inquiryType_ = EInquiryHelp::None;
};
