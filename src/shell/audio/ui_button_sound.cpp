#include "shell/audio/ui_button_sound.h"

#include "engine/ui/controls/button.h"
#include "shell/audio/puddlewhisk_audio_controller.h"

void UIButtonSound::Describe(engine::Type<UIButtonSound>& type) {
  type.Field("playsOnClick", &UIButtonSound::playsOnClick).Operation("PlaySound", &UIButtonSound::PlaySound);
}

void UIButtonSound::OnCreate() {
  const auto button = GetComponent<engine::Button>();
  if (playsOnClick && button) button->onClick.Add(this, &UIButtonSound::PlaySound);
}

void UIButtonSound::PlaySound() {
  // The prompts before the game's own scene share its buttons, and have no controller yet.
  if (const auto controller = PuddlewhiskAudioController::Instance) controller->PlaySFX(SFXKeys::UIButton);
}
