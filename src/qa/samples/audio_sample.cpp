/*
 * Plays two named sounds in two ways: placed at a given object of the scene, or by name alone with
 * no object given. The handlers share the manager that OnCreate fetches, so that has to run before
 * any of them.
 */
#include "qa/samples/audio_sample.h"

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "foundation/locator/glim.h"
#include "shell/audio/tool_audio_manager.h"

void AudioManagerToolTest::Describe(engine::Type<AudioManagerToolTest>& type) {
  using T = AudioManagerToolTest;
  type.Field("audio1", &T::audio1)
      .Field("audio2", &T::audio2)
      .Field("SfxAudioName", &T::SfxAudioName)
      .Field("MusicAudioName", &T::MusicAudioName)
      .Operation("PlaceSound", &T::PlaceSound)
      .Operation("PlaceMusic", &T::PlaceMusic)
      .Operation("PlayNewParentedSound1", &T::PlayNewParentedSound1)
      .Operation("PlayNewParentedSound2", &T::PlayNewParentedSound2);
}

void AudioManagerToolTest::OnCreate() { audio_ = Glim::AudioManager(); }

void AudioManagerToolTest::PlaceSound() {
  audio_->SetSFXAudioObjectInNewParent(
      SfxAudioName, audio1->GetTransform(),
      [](Glimmerbark::AudioManagement::AMusicItem& item) { engine::LogError(item.Source->Name()); });
}

void AudioManagerToolTest::PlaceMusic() {
  // The empty braces stand for no callback, so unlike PlaceSound this logs nothing.
  audio_->SetMusicAudioObjectInNewParent(MusicAudioName, audio2->GetTransform(), {});
}

void AudioManagerToolTest::PlayNewParentedSound1() { audio_->PlayNewParentedSound(SfxAudioName); }
// The music name goes through the same call as the sound effect's.
void AudioManagerToolTest::PlayNewParentedSound2() { audio_->PlayNewParentedSound(MusicAudioName); }
