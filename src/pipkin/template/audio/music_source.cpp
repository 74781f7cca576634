/*
 * Plays looping music, with a handle shared by all instances marking the active one. `Init` has to
 * come before `Activate` or `Fade`, since it fetches the source they use. `Activate` silences the
 * previous music, starts its own and fades it in.
 */
#include "pipkin/template/audio/music_source.h"

#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

void MusicSource::Describe(engine::Type<MusicSource>& type) {
  type.Field("activateAutomatically", &MusicSource::activateAutomatically)
      .Operation("Activate", &MusicSource::Activate);
}

void MusicSource::OnStart() {
  if (!activateAutomatically) return;
  Init();
  Activate();
}

void MusicSource::Init() {
  // Only the first time does the source still have its authored volume.
  if (!audioSource_) volumeMultiplier_ = GetComponent<engine::AudioSource>()->Volume();
  audioSource_ = GetComponent<engine::AudioSource>();
  audioSource_->loop = true;
  audioSource_->playOnEnable = false;
  SetVolume(1);
  // Removes the subscription of an earlier `Init`, so that repeated calls leave just one.
  Unload();
  AudioController::VolumeChanged.Add(this, &MusicSource::OnVolumeChanged);
}

void MusicSource::Unload() { AudioController::VolumeChanged.RemoveAllOf(this); }

void MusicSource::ActivateDefault() {
  if (defaultMusicSource_) defaultMusicSource_->Activate();
}

void MusicSource::Activate() {
  if (IsActive()) return;
  if (activeMusicSource_) activeMusicSource_->Silence();
  audioSource_->Play();
  Fade(1, DEFAULT_FADE_DURATION);
  activeMusicSource_ = this;
}

void MusicSource::Silence() {
  // The fade goes first, or its next step would raise the volume again.
  KillActive(fadeTweenCase_);
  // `Fade` starts from the source's current volume, so this 0 is where the next `Activate` begins.
  audioSource_->SetVolume(0);
  audioSource_->Stop();
}

void MusicSource::Fade(float value, float duration, float delay, SimpleCallback onComplete) {
  KillActive(fadeTweenCase_);
  fadeTweenCase_ =
      Tween::DoFloat(audioSource_->Volume(), value, duration, {this, &MusicSource::SetVolume}, delay);
  fadeTweenCase_->OnComplete(std::move(onComplete));
}

void MusicSource::SetVolume(float volume) {
  // A share of 0.5, a channel at 0.8 and an authored volume of 0.5 give 0.2.
  audioSource_->SetVolume(volume * AudioController::GetVolume(AudioType::Music) * volumeMultiplier_);
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
  if (type == AudioType::Music) audioSource_->SetVolume(volume * volumeMultiplier_);
}

}  // namespace Pipkin
