/*
 * Turns a source's fields into playbacks: `Play` holds one for the clip, and `PlayOneShot` lists
 * more beside it. Each late frame pushes fresh gains, pitch and looping to all of them, then moves
 * their time on and drops those that have ended. `Settings` builds these values from the volume,
 * the track, the master volume and the source's place relative to the listener.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/transform.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip_)
      .Field("track", &AudioSource::track)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch)
      .Field("priority", &AudioSource::priority)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("spread", &AudioSource::spread)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // The same clip again plays on undisturbed, while setting none always goes through the reset.
  if (clip && clip == clip_) return;
  playback_.reset();
  startSeconds_ = 0;
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  UpdateVoices();
}

float AudioSource::PlayTime() const {
  return playback_ ? static_cast<float>(playback_->Seconds()) : startSeconds_;
}

void AudioSource::SetPlayTime(float seconds) {
  startSeconds_ = std::max(0.0F, seconds);
  if (playback_) Play();
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  // Takes the start time and leaves 0, so a later `Play` begins at the front unless `SetPlayTime`
  // is called again.
  playback_.emplace(clip_->GetWaveform(), std::exchange(startSeconds_, 0.0F), Settings(1, loop));
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
  if (clip && IsActiveAndEnabled()) oneShots_.emplace_back(*clip, volumeScale, Settings(volumeScale, false));
}

void AudioSource::Stop() {
  playback_.reset();
  oneShots_.clear();
  startSeconds_ = 0;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  // Comes first, so that `Advance` moves by this frame's pitch and loop setting.
  UpdateVoices();
  if (playback_) playback_->Advance();
  if (playback_ && playback_->HasEnded()) playback_.reset();
  for (OneShot& shot : oneShots_) shot.playback.Advance();
  oneShots_.remove_if([](const OneShot& shot) { return shot.playback.HasEnded(); });
}

void AudioSource::UpdateVoices() {
  if (playback_) playback_->Change(Settings(1, loop));
  for (OneShot& shot : oneShots_) shot.playback.Change(Settings(shot.volumeScale, false));
}

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
  const float gain =
      volume_ * volumeScale * (track ? track->Gain() : 1) * GetSystem<AudioSystem>().MasterVolume();
  // At a blend of 0.5, spatial gains of 0 and 1 become 0.5 and 1 before the common gain.
  const Vec2 gains = Lerp(Vec2(1), SpatialGains(), spatialBlend) * gain;
  return {gains.x, gains.y, std::max(0.0F, pitch), looping};
}

Vec2 AudioSource::SpatialGains() const {
  const Ref<AudioListener> listener = GetSystem<AudioSystem>().listener;
  if (!listener || spatialBlend <= 0) return Vec2(1);
  const Transform& ears = listener->GetTransform();
  // Turned into the listener's own axes, where a positive x favours the right ear.
  const Vec3 offset = glm::inverse(ears.Rotation()) * (GetTransform().Position() - ears.Position());
  const float distance = glm::length(offset);
  const float reach = std::min(distance, maxDistance);
  // With the default distances, 4 away gives 1/4, and everything past 500 stays at 1/500.
  const float gain = rolloff               ? rolloff(InverseLerp(0, maxDistance, distance))
                     : reach > minDistance ? minDistance / reach
                                           : 1;
  // From -1, fully left, to 1, fully right. At spread 0 a source straight to the right gives gains
  // of 0 and 1; at 180 the cosine is 0 and both are 1.
  const float side = distance > 0 ? offset.x / distance * std::cos(glm::radians(spread) / 2) : 0;
  return Vec2(Clamp01(1 - side), Clamp01(1 + side)) * gain;
}

}  // namespace engine
