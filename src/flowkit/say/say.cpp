/*
 * Runs one line of dialogue as a command: it checks whether the line is still due, picks a dialog,
 * shows the speaker and hands over the text. The command then waits, because the dialog gets its
 * continuation as the line's onComplete. When the line is not due or there is no dialog, it
 * continues at once, so the flowchart does not stall.
 */
#include "flowkit/say/say.h"

#include <fmt/format.h>

#include "flowkit/flow/flowchart.h"
#include "flowkit/say/character.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/text/custom_tag.h"

namespace Flowkit {

void Say::Describe(engine::Type<Say>& type) {
  type.Base<Command>()
      .Field("storyText", &Say::storyText)
      .Field("character", &Say::character)
      .Field("portrait", &Say::portrait)
      .Field("voiceOverClip", &Say::voiceOverClip)
      .Field("showAlways", &Say::showAlways)
      .Field("showCount", &Say::showCount)
      .Field("extendPrevious", &Say::extendPrevious)
      .Field("fadeWhenDone", &Say::fadeWhenDone)
      .Field("waitForClick", &Say::waitForClick)
      .Field("stopVoiceover", &Say::stopVoiceover)
      .Field("waitForVO", &Say::waitForVO)
      .Field("setSayDialog", &Say::setSayDialog);
}

std::string Say::GetSummary() const { return fmt::format("{}\"{}\"", SummaryPrefix(), storyText); }

void Say::OnEnter() {
  // With showCount 1 the first run sees 0 < 1 and speaks; the second sees 1 < 1 and passes on.
  if (!IsDue()) return Continue();
  // Counted before the dialog is looked up, so a run that finds none uses up a showing too.
  ++executionCount;
  NameActiveDialog();
  const auto dialog = SayDialog::For(character);
  if (!dialog) return Continue();
  ShowSpeaker(*dialog);
  // Tags are expanded before variables are filled in, so a tag symbol inside a variable's value is
  // not expanded here. Conversation does it the other way round.
  SayIn(*dialog, GetFlowchart().SubstituteVariables(CustomTag::ExpandAll(storyText)));
}

// The command's own dialog is assigned last and so wins over the character's. With neither set,
// the active dialog stays as it was.
void Say::NameActiveDialog() const {
  if (character && character->setSayDialog) SayDialog::ActiveSayDialog = character->setSayDialog;
  if (setSayDialog) SayDialog::ActiveSayDialog = setSayDialog;
}

void Say::ShowSpeaker(SayDialog& dialog) const {
  dialog.SetActive(true);
  // Clears the portrait, so it has to come before SetCharacterImage.
  dialog.SetCharacter(character);
  dialog.SetCharacterImage(portrait);
}

void Say::SayIn(SayDialog& dialog, std::string text) {
  dialog.Say({.text = std::move(text),
              .clearPrevious = !extendPrevious,
              .waitForInput = waitForClick,
              .fadeWhenDone = fadeWhenDone,
              .stopVoiceover = stopVoiceover,
              .waitForVO = waitForVO,
              .voiceOverClip = voiceOverClip,
              .onComplete = Continuation()});
}

// Extending comes first: such a line shows no name in its summary, even with a character set.
std::string Say::SummaryPrefix() const {
  if (extendPrevious) return "EXTEND: ";
  return character ? character->nameText + ": " : "";
}

}  // namespace Flowkit
