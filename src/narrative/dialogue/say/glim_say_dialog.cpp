/*
 * Adds the game's look and sound to the flowchart layer's say dialog: animated opening and
 * closing, the language's font, the effects volume and the colour behind the name. `UpdateAlpha`
 * drives the showing: while the writer writes, it keeps the dialog open, and once the target alpha
 * is 0, it counts `delta_` up to `fadeDuration` and then deactivates the dialog.
 */
#include "narrative/dialogue/say/glim_say_dialog.h"

#include "engine/animation/machines/animator.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "flowkit/writer/writer.h"
#include "flowkit/writer/writer_audio.h"
#include "foundation/locator/glim.h"
#include "narrative/dialogue/characters/glim_character.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/localization/labels/localized_text_component.h"

void GlimSayDialog::Describe(engine::Type<GlimSayDialog>& type) {
  type.Base<SayDialog>()
      .Field("characterNameBackground", &GlimSayDialog::characterNameBackground)
      .Field("setFont", &GlimSayDialog::setFont)
      .Field("MaterialId", &GlimSayDialog::MaterialId)
      .Field("UIAnimator", &GlimSayDialog::UIAnimator);
}

void GlimSayDialog::SetCharacter(engine::Ref<Flowkit::Character> character) {
  SayDialog::SetCharacter(character);
  // Set before the event, so that listeners already get the new speaker from `GetGlimCharacter`.
  glimCharacter_ = character.As<GlimCharacter>();
  onCharacterSetup.Invoke();
  // Comes last, so this name and its white stand over what the base class or a listener has set.
  if (glimCharacter_ && glimCharacter_->isSaveManagerValue) {
    SetCharacterName(glimCharacter_->characterNameText, engine::Color::White());
  }
}

void GlimSayDialog::Say(Flowkit::Line line) {
  if (setFont) Lexiwell::ApplyLanguageFont(*storyText, MaterialId);
  // Read again for each line, so a changed volume setting is heard from the next line on.
  SetWriterVolume();
  SayDialog::Say(std::move(line));
}

void GlimSayDialog::SetWriterVolume() {
  const auto sound = GetComponent<Flowkit::WriterAudio>();
  const auto audio = Glim::AudioManager();
  if (sound && audio)
    sound->volume = audio->GetVolumeLevelForTrack(Glimmerbark::AudioManagement::ACollectionGroup::SFX);
}

void GlimSayDialog::PlayAnimation(std::string_view state) {
  if (UIAnimator) UIAnimator->Play(state);
}

void GlimSayDialog::SetTrigger(std::string_view name) {
  if (UIAnimator) UIAnimator->SetTrigger(name);
}

void GlimSayDialog::SetBool(std::string_view name, bool value) {
  // A call may come before `OnCreate` has looked for the animator.
  FindAnimator();
  if (UIAnimator) UIAnimator->SetBool(name, value);
}

void GlimSayDialog::SetDialogSide(std::string_view side) {
  // Both are written each time, so the former side does not stay set: "left" gives true and false,
  // "center" false twice.
  SetBool("CharLeft", side == "left");
  SetBool("CharRight", side == "right");
}

void GlimSayDialog::SetNameBackgroundColor(std::optional<engine::Color> actorColor) {
  if (characterNameBackground) characterNameBackground->color = actorColor.value_or(originalColor_);
}

void GlimSayDialog::OnCreate() {
  FindAnimator();
  // Must be read before the first `SetNameBackgroundColor`, which overwrites it.
  if (characterNameBackground) originalColor_ = characterNameBackground->color;
}

void GlimSayDialog::UpdateAlpha() {
  const bool writing = GetWriter()->IsWriting();
  if (writing) Reopen();
  const float target = StepTargetAlpha(writing);
  if (fadeDuration <= 0) return SetAlpha(target);
  // The animator does the visible closing, so the alpha stays full until the dialog is
  // deactivated.
  SetAlpha(1);
  if (target == 0) StepClosing();
}

bool GlimSayDialog::IsWhole() const {
  if (!UIAnimator) return true;
  const auto state = UIAnimator->CurrentState();
  return state.name != "open" || state.normalizedTime >= 1;
}

void GlimSayDialog::FindAnimator() {
  if (!UIAnimator) UIAnimator = GetComponentInChildren<engine::Animator>();
}

void GlimSayDialog::Reopen() {
  // Only from "close", or the opening would start again on each update while the writer writes.
  if (UIAnimator && UIAnimator->CurrentState().name == "close") PlayAnimation("open");
  delta_ = 0;
}

void GlimSayDialog::StepClosing() {
  // Zero marks the first step of a closing. With a `fadeDuration` of 0.25 and frames of 0.1
  // seconds, "close" starts in the first step and the third, at 0.3, hides the dialog.
  if (delta_ == 0 && UIAnimator) {
    PlayAnimation("close");
    closeHashName_ = UIAnimator->CurrentState().shortNameHash;
  }
  delta_ += engine::Time::DeltaTime();
  if (delta_ >= fadeDuration) SetActive(false);
}
