/*
 * Shows a line with its speaker, and fades the dialog in and out around the writer's work. Say
 * activates the object and starts DoSay, which hands the line to the writer; from then on
 * OnLateFrame drives everything by asking whether the writer is busy. Each late frame picks a
 * target alpha, steps towards it, and deactivates the object once it has faded out. The closing_
 * flag ties this to the tap guard, so that each closing is reported once, either as the fade
 * begins or when the object is disabled.
 */
#include "flowkit/say/say_dialog.h"

#include "engine/core/motion.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/graphics/image.h"
#include "flowkit/say/character.h"
#include "flowkit/writer/writer.h"

namespace Flowkit {
namespace {

/// Bridges the gap between two lines, so that the dialog stays open.
constexpr float kFadeCoolDown = 0.1F;

}  // namespace

void SayDialog::Describe(engine::Type<SayDialog>& type) {
  type.Field("fadeDuration", &SayDialog::fadeDuration)
      .Field("closeOtherDialogs", &SayDialog::closeOtherDialogs)
      .Field("dialogCanvas", &SayDialog::dialogCanvas)
      .Field("storyText", &SayDialog::storyText)
      .Field("nameText", &SayDialog::nameText)
      .Field("namePlate", &SayDialog::namePlate)
      .Field("characterImage", &SayDialog::characterImage)
      .Field("continueIndicator", &SayDialog::continueIndicator);
}

// Only the name of the character's dialog is used, so the provider decides which dialog stands for
// it.
std::string SayDialog::KeyFor(engine::Ref<Character> character) {
  return character && character->setSayDialog ? character->setSayDialog->Name() : std::string(kDefaultKey);
}

// Without a provider the character plays no part in the choice, and an inactive dialog will do as
// well.
engine::Ref<SayDialog> SayDialog::For(engine::Ref<Character> character) {
  return provider ? provider(KeyFor(character)) : engine::FindComponent<SayDialog>(engine::Inactive::Include);
}

engine::Ref<Writer> SayDialog::GetWriter() const { return GetComponent<Writer>(); }

// The writer is asked too, because a dialog that has just opened can be writing while its alpha is
// still 0.
bool SayDialog::IsShowing() const {
  return IsActiveAndEnabled() && (Alpha() > 0 || GetWriter()->IsWriting());
}

// Without a character the name is emptied, which also hides the plate; the name's colour stays as
// it was.
void SayDialog::SetCharacter(engine::Ref<Character> character) {
  SetCharacterImage(nullptr);
  character ? SetCharacterName(character->nameText, character->nameColor) : SetNameText("");
}

void SayDialog::SetCharacterImage(engine::Ref<engine::Sprite> portrait) {
  if (!characterImage) return;
  characterImage->sprite = portrait;
  characterImage->SetEnabled(static_cast<bool>(portrait));
}

void SayDialog::SetCharacterName(const std::string& name, engine::Color color) {
  SetNameText(name);
  if (nameText) nameText->color = color;
}

void SayDialog::SetNameText(const std::string& name) {
  if (nameText) nameText->text = nameTranslator ? nameTranslator(name) : name;
  // Goes by the name as given, not by its translation.
  if (namePlate) namePlate->SetActive(!name.empty());
}

void SayDialog::Say(Line line) {
  SetActive(true);
  StartRoutine(DoSay(std::move(line)));
}

void SayDialog::ResetWriter() { GetWriter()->Reset(); }

void SayDialog::OnEnable() {
  GuardTaps();
  if (RenderThroughCamera()) dialogCanvas->worldCamera = engine::Camera::Main();
}

// A dialog that comes up by itself takes no tap until it can have been read, and shows that it would take one
// by its indicator. It stays up between lines.
void SayDialog::GuardTaps() {
  engine::TapGuard::Opening(GetObject()).sign = continueIndicator;
  // Drops a closing left from before, so that the next OnDisable reports its own.
  closing_ = false;
}

void SayDialog::OnDisable() {
  // If the fade already reported the closing, this only resets the flag. A dialog that is switched
  // off without fading is reported here.
  if (!std::exchange(closing_, false)) engine::TapGuard::Closed(GetObject());
}

void SayDialog::OnLateFrame() {
  // Comes first, so that IsWhole judges this frame's alpha.
  UpdateAlpha();
  if (IsWhole()) engine::TapGuard::Opened(GetObject());
  if (continueIndicator) continueIndicator->SetActive(GetWriter()->IsWaitingForInput());
}

// Ends as soon as the writer has the line, not when the line is done. OpenFor must read the line
// before it is moved away.
engine::Routine SayDialog::DoSay(Line line) {
  OpenFor(line);
  GetWriter()->Write(std::move(line));
  co_return;
}

void SayDialog::UpdateAlpha() {
  const float target = StepTargetAlpha(GetWriter()->IsWriting());
  // With a fadeDuration of 0.25 and frames of 0.05 s, alpha moves by 0.2 a frame and takes five
  // frames. A duration of 0 jumps to the target and avoids the division.
  SetAlpha(fadeDuration > 0 ? engine::MoveTowards(Alpha(), target, engine::Time::DeltaTime() / fadeDuration)
                            : target);
  // Both checks are needed: alpha is also 0 as a fade-in begins, when the target is 1.
  if (target == 0 && Alpha() == 0) SetActive(false);
}

bool SayDialog::RenderThroughCamera() {
  if (!dialogCanvas) {
    engine::LogError("There is no canvas attachet to " + Name());
    return false;
  }
  dialogCanvas->renderMode = engine::RenderMode::Camera;
  return true;
}

// Keeps only the fade setting, since the line itself goes on to the writer.
void SayDialog::OpenFor(const Line& line) {
  for (const auto other : engine::FindComponents<SayDialog>()) {
    if (closeOtherDialogs && other != this) other->SetActive(false);
  }
  SetActive(true);
  fadeWhenDone_ = line.fadeWhenDone;
}

// It closes from the tap that ended its last line, a moment before it begins to fade.
float SayDialog::StepTargetAlpha(bool busy) {
  // The timer is refilled while busy and runs down when idle. With frames of 0.04 s it goes 0.1,
  // 0.06, 0.02, 0, and the fourth idle frame is the first to return 0. A new line before that
  // keeps the dialog open. An enabled dialog that has had no line starts at 0, so it begins to
  // close at its first late frame.
  if (!busy && fadeWhenDone_ && engine::Approximately(fadeCoolDownTimer_, 0.0F)) {
    if (!std::exchange(closing_, true))
      engine::TapGuard::Closed(GetObject(), engine::InputModule::LastPressTime());
    return 0;
  }
  // A line that arrives during the fade ends the closing, and alpha climbs again from where it is.
  closing_ = false;
  fadeCoolDownTimer_ = busy ? kFadeCoolDown : std::max(fadeCoolDownTimer_ - engine::Time::DeltaTime(), 0.0F);
  return 1;
}

float SayDialog::Alpha() const { return GetComponent<engine::CanvasGroup>()->alpha; }

// As it fades out it catches no tap, so what it uncovers takes presses from the moment that it looks ready.
void SayDialog::SetAlpha(float alpha) {
  const auto group = GetComponent<engine::CanvasGroup>();
  group->alpha = alpha;
  // Reads closing_, so UpdateAlpha has to call StepTargetAlpha before this.
  group->blocksRaycasts = alpha > 0 && !closing_;
}

}  // namespace Flowkit
