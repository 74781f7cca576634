/*
 * Switches one scene object on or off whenever ReplayToolCheatView raises its static show event.
 */
#include "qa/macros/views/replay_system_view.h"

#include "qa/macros/views/replay_tool_cheat_view.h"

void ReplaySystemView::Describe(engine::Type<ReplaySystemView>& type) {
  type.Field("replayTool", &ReplaySystemView::replayTool_);
}

void ReplaySystemView::OnEnable() {
  // The listener lives only while this component is enabled. If replayTool_ held this component,
  // hiding it would end the subscription, and no later show would arrive.
  ReplayToolCheatView::OnShowReplaySystemUI.Add(this, [this](bool shown) { replayTool_->SetActive(shown); });
}

void ReplaySystemView::OnDisable() { ReplayToolCheatView::OnShowReplaySystemUI.RemoveAllOf(this); }
