/*
 * Keeps the text that WriteReplayInputs sends out while this component is enabled. A new text
 * replaces the one before, and the holder starts out empty.
 */
#include "qa/macros/save_replay_inputs.h"

#include "engine/prelude.h"
#include "engine/scene/find_once.h"
#include "qa/keyboard/virtual_key_board.h"
#include "qa/macros/write_replay_inputs.h"

void SaveReplayInputs::Describe(engine::Type<SaveReplayInputs>& type) {
  type.Field("virtualKeyBoard", &SaveReplayInputs::virtualKeyBoard);
}

engine::Ref<SaveReplayInputs> SaveReplayInputs::Instance() { return engine::FindOnce<SaveReplayInputs>(); }

const std::string& SaveReplayInputs::GetCurrentMacro() const {
  if (IsReplayMacroEmpty()) throw std::logic_error("Macro is Empty");
  return replayAsString;
}

void SaveReplayInputs::WriteReplayMacroAsString(const std::string& text) {
  // Has to come before the text is stored: emptiness marks the first write, and later writes keep
  // its time.
  if (IsReplayMacroEmpty()) dateTimeNow = engine::DateTime::Now();
  replayAsString = text;
}

void SaveReplayInputs::OnCreate() {
  ClearReplayMacro();
  virtualKeyBoard->GetTransform().Parent()->GetObject().SetActive(false);
}

void SaveReplayInputs::OnEnable() {
  WriteReplayInputs::OnWritingInputs.Add(this, &SaveReplayInputs::WriteReplayMacroAsString);
}

// Undoes OnEnable, so that being enabled again does not subscribe twice.
void SaveReplayInputs::OnDisable() { WriteReplayInputs::OnWritingInputs.RemoveAllOf(this); }
