#pragma once

#include "engine/audio/audio_source.h"
#include "pipkin/template/audio/audio_clips.h"

namespace Pipkin {

/// One source of the pool, on an object that survives scene loads.
class AudioSourceCase {
 public:
  AudioSourceCase();

  engine::Ref<engine::AudioSource> AudioSource() const { return audioSource_; }
  bool IsPlaying() const { return audioSource_->IsPlaying(); }

  void Play(engine::Ref<engine::AudioClip> clip, float clipVolume, AudioType type = AudioType::Sound);
  /// Takes a channel's new volume, if its sound is of that channel.
  void OverrideVolume(AudioType type, float volume);

 private:
  engine::Ref<engine::AudioSource> audioSource_;
  AudioType audioType_ = AudioType::Sound;
  float clipVolume_ = 1;
};

}  // namespace Pipkin
