#pragma once

#include "qa/popup/page_controls.h"

/// A small panel with a message and up to two buttons.
class WarningLogic : public engine::Component {
 public:
  static void Describe(engine::Type<WarningLogic>& type);

  engine::Ref<engine::Label> message;
  engine::Ref<engine::Button> yes, no;

  /// A button without a caption is hidden.
  void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
  /// Call it before `ShowWarning`. The actions last until the panel closes.
  void SetCallBacks(engine::Callback<> yesAction, engine::Callback<> noAction = {});
  /// Either button closes it.
  void ShowWarning();
  void CloseWarning();
};
