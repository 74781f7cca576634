/*
 * Offers operations without arguments that show or hide one object and play an opening or closing
 * sound. The two are independent, so showing the object plays nothing by itself.
 */
#include "narrative/dialogue/props/enable_disable_scene_object.h"

#include "foundation/locator/glim.h"
#include "shell/audio/tool_audio_manager.h"

void EnableDisableSceneObject::Describe(engine::Type<EnableDisableSceneObject>& type) {
  using Self = EnableDisableSceneObject;
  type.Field("objectToChange", &Self::objectToChange)
      .Field("openSFX", &Self::openSFX)
      .Field("closeSFX", &Self::closeSFX)
      .Operation("EnableGO", &Self::EnableGO)
      .Operation("DisableGO", &Self::DisableGO)
      .Operation("EnterSound", &Self::EnterSound)
      .Operation("ExitSound", &Self::ExitSound);
}

void EnableDisableSceneObject::SetShown(bool shown) {
  if (objectToChange) objectToChange->SetActive(shown);
}

void EnableDisableSceneObject::Play(const std::string& sound) {
  // Without an audio manager the sound is dropped, just as it is for an empty name.
  if (const auto audio = Glim::AudioManager(); audio && !sound.empty()) audio->PlaySoundOneShotByName(sound);
}
