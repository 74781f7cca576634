/*
 * Turns the clicks of two buttons into one static event that carries true or false, so this page
 * needs no reference to what is shown.
 */
#include "qa/macros/views/replay_tool_cheat_view.h"

#include "engine/ui/controls/button.h"

void ReplayToolCheatView::Describe(engine::Type<ReplayToolCheatView>& type) {
  type.Base<CheatsUISection>()
      .Field("showButton", &ReplayToolCheatView::showButton_)
      .Field("hideButton", &ReplayToolCheatView::hideButton_);
}

void ReplayToolCheatView::OnStart() {
  showButton_->onClick.Add([] { OnShowReplaySystemUI.Invoke(true); });
  hideButton_->onClick.Add([] { OnShowReplaySystemUI.Invoke(false); });
}
