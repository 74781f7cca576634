#include "shell/audio/ui_button_sound.h"

#include "shell/audio/puddlewhisk_audio_controller.h"

void UIButtonSound::Describe(engine::Type<UIButtonSound>& type) {
  type.Operation("PlaySound", &UIButtonSound::PlaySound);
}

void UIButtonSound::PlaySound() {
  // The prompts before the game's own scene share its buttons, and have no controller yet.
  if (const auto controller = PuddlewhiskAudioController::Instance) controller->PlaySFX(SFXKeys::UIButton);
}
