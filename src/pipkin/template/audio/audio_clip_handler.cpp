/*
 * Plays clips either on a source of the handler's own or through the `AudioController` pool, with
 * an optional minimum delay and a pitch that varies on repeats. `Play` picks the route. The own
 * source gets clip volume times channel volume, and follows later channel changes through the
 * subscription that `Init` adds and `Unload` removes.
 */
#include "pipkin/template/audio/audio_clip_handler.h"

#include "engine/prelude.h"
#include "pipkin/template/audio/audio_controller.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

void AudioClipHandler::Describe(engine::Type<AudioClipHandler>& type) {
  using Self = AudioClipHandler;
  type.Field("audioType", &Self::audioType)
      .Field("clipVolume", &Self::clipVolume)
      .Field("advancedSettings", &Self::advancedSettings)
      .Field("minDelay", &Self::minDelay)
      .Field("dynamicPitch", &Self::dynamicPitch)
      .Field("pitchRange", &Self::pitchRange)
      .Field("pitchSteps", &Self::pitchSteps)
      .Field("pitchResetTime", &Self::pitchResetTime)
      .Field("customAudioSource", &Self::customAudioSource);
}

void AudioClipHandler::Init() {
  AudioController::VolumeChanged.Add(this, &AudioClipHandler::OnVolumeChanged);
  streak_ = {};
}

void AudioClipHandler::Unload() {
  AudioController::VolumeChanged.RemoveAllOf(this);
  KillActive(volumeCase_);
}

void AudioClipHandler::Play(engine::Ref<engine::AudioClip> clip, std::optional<engine::Vec3> position) {
  // A play refused here returns before `NextPitch`, so it takes no step up the pitch range.
  if (advancedSettings && !streak_.TryPlay(engine::Time::Now(), minDelay)) return;
  const float pitch = NextPitch();
  if (HasOwnSource()) {
    // The clip volume stays as it is; the call is there to write its product with the current
    // channel volume to the source.
    SetClipVolume(clipVolume);
    customAudioSource->pitch = pitch;
    customAudioSource->SetClip(clip);
    customAudioSource->Play();
  } else if (position) {
    AudioController::PlaySound(clip, *position, clipVolume, pitch);
  } else {
    AudioController::PlaySound(clip, clipVolume, pitch);
  }
}

float AudioClipHandler::NextPitch() {
  if (!advancedSettings || !dynamicPitch) return 1;
  return pitchRange.Lerp(streak_.Climb(engine::Time::Now(), pitchSteps, pitchResetTime));
}

TweenCasePtr AudioClipHandler::DoVolume(float volume, float duration) {
  if (!HasOwnSource()) return nullptr;
  KillActive(volumeCase_);
  // Each step goes through `SetClipVolume`, so the field and the source move together: 0.5 on a
  // channel at 0.8 is heard at 0.4.
  return volumeCase_ = Tween::DoFloat(clipVolume, volume, duration, {this, &AudioClipHandler::SetClipVolume});
}

void AudioClipHandler::SetClipVolume(float volume) {
  clipVolume = volume;
  OnVolumeChanged(audioType, AudioController::GetVolume(audioType));
}

void AudioClipHandler::StopPlaying() {
  if (customAudioSource) customAudioSource->Stop();
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
  if (HasOwnSource() && type == audioType) customAudioSource->SetVolume(clipVolume * volume);
}

}  // namespace Pipkin
