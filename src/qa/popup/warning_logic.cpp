/*
 * Reuses one panel for different questions: the caller sets the texts and the actions, then shows
 * it. Closing hides the panel and strips both buttons, so the actions of one question do not carry
 * over to the next.
 */
#include "qa/popup/warning_logic.h"

namespace {

void Offer(engine::Ref<engine::Button> button, const std::string& caption) {
  PageControls::Show(button, !caption.empty());
  PageControls::SetCaption(*button, caption);
}

}  // namespace

void WarningLogic::Describe(engine::Type<WarningLogic>& type) {
  type.Field("message", &WarningLogic::message)
      .Field("yes", &WarningLogic::yes)
      .Field("no", &WarningLogic::no);
}

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
  message->text = text;
  Offer(yes, option1);
  Offer(no, option2);
}

void WarningLogic::SetCallBacks(engine::Callback<> yesAction, engine::Callback<> noAction) {
  yes->onClick.Clear();
  no->onClick.Clear();
  yes->onClick.Add(std::move(yesAction));
  no->onClick.Add(std::move(noAction));
}

void WarningLogic::ShowWarning() {
  // Added last, because SetCallBacks clears the buttons: called after this, it would take the
  // closing away too.
  yes->onClick.Add(this, &WarningLogic::CloseWarning);
  no->onClick.Add(this, &WarningLogic::CloseWarning);
  GetObject().SetActive(true);
}

void WarningLogic::CloseWarning() {
  GetObject().SetActive(false);
  SetCallBacks({});
}
