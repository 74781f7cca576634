/*
 * Stops a named block in the chosen flowchart, or in the command's own, and resets the writer of
 * the character's dialog only if that block was found. A name that matches nothing leaves the
 * dialog as it is, and the command continues either way.
 */
#include "narrative/dialogue/commands/glim_stop_block_and_reset_active_dialog.h"

#include "flowkit/flow/flowchart.h"
#include "flowkit/say/say_dialog.h"

void GlimStopBlockAndResetActiveDialog::Describe(engine::Type<GlimStopBlockAndResetActiveDialog>& type) {
  using Self = GlimStopBlockAndResetActiveDialog;
  type.Base<Command>()
      .Field("flowchart", &Self::flowchart)
      .Field("blockName", &Self::blockName)
      .Field("character", &Self::character)
      .Field("characterNames", &Self::characterNames);
}

void GlimStopBlockAndResetActiveDialog::OnEnter() {
  const auto dialog = Flowkit::SayDialog::For(character);
  if (const auto block = (flowchart ? *flowchart : GetFlowchart()).FindBlock(blockName)) {
    block->Stop();
    if (dialog) dialog->ResetWriter();
  }
  Continue();
}
