/*
 * Puts the whole text in place through the base class, then lets `textAnimator` reveal it.
 */
#include "narrative/dialogue/typewriter/glim_typewriter_writer.h"

#include "narrative/dialogue/typewriter/glim_typewriter_player.h"

void GlimTypewriterWriter::Describe(engine::Type<GlimTypewriterWriter>& type) {
  type.Base<Writer>().Field("textAnimator", &GlimTypewriterWriter::textAnimator);
}

void GlimTypewriterWriter::Write(Flowkit::Line line) {
  Writer::Write(std::move(line));
  // Must follow the base call, which supplies the text to reveal.
  textAnimator->StartShowingText(FirstCharacter());
}

void GlimTypewriterWriter::OnNextLineEvent() {
  SetInputFlag();
  if (textAnimator->IsTyping()) NotifyInput();
}

void GlimTypewriterWriter::OnCreate() {
  writingSpeed = 0;
  OnWriterInput.Add(this, &GlimTypewriterWriter::OnAnyWriterInput);
  // This also uses up the tap that completed the text.
  textAnimator->onTextShowed.Add(this, [this] { WaitForInput(); });
}

void GlimTypewriterWriter::OnAnyWriterInput() {
  // The first input completes a text still being typed; the next one resets the typewriter, for
  // which `GlimTypewriterSayDialog::DoSay` waits.
  textAnimator->TypewriterFinished() ? textAnimator->ResetTypewriter() : textAnimator->SkipTypewriter();
}
