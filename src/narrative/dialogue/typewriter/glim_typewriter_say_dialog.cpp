/*
 * Shows and times the dialog by its `textAnimator`, which counts as typing from the writer's start
 * until the reset, and so also while the finished text waits to be read.
 */
#include "narrative/dialogue/typewriter/glim_typewriter_say_dialog.h"

#include "engine/core/motion.h"
#include "engine/scene/time.h"
#include "flowkit/writer/writer.h"
#include "narrative/dialogue/typewriter/glim_typewriter_player.h"

void GlimTypewriterSayDialog::Describe(engine::Type<GlimTypewriterSayDialog>& type) {
  type.Base<GlimSayDialog>().Field("textAnimator", &GlimTypewriterSayDialog::textAnimator);
}

void GlimTypewriterSayDialog::OnCreate() {
  GlimSayDialog::OnCreate();
  Flowkit::Writer::OnWriterState.Add(this, [this](Flowkit::Writer&, Flowkit::WriterState state) {
    if (state == Flowkit::WriterState::Start) textAnimator->OnStartFlowkitTypewriter();
  });
}

engine::Routine GlimTypewriterSayDialog::DoSay(Flowkit::Line line) {
  // Skipping only completes the old text. The loop then waits for the reset, so that the new line
  // does not replace one still being read.
  if (textAnimator->IsTyping()) textAnimator->SkipTypewriter();
  while (textAnimator->IsTyping()) co_await engine::NextFrame{};
  line.voiceOverClip = nullptr;
  OpenFor(line);
  GetWriter()->Write(std::move(line));
}

void GlimTypewriterSayDialog::UpdateAlpha() {
  const float target = StepTargetAlpha(textAnimator->IsTyping());
  // Must return before the division by `fadeDuration` below.
  if (fadeDuration <= 0) return SetAlpha(target);
  const float faded = engine::MoveTowards(Alpha(), target, engine::Time::DeltaTime() / fadeDuration);
  SetAlpha(1);
  if (faded <= 0) UIAnimator ? PlayAnimation("close") : SetActive(false);
}
