/*
 * Wraps one pooled source and remembers the channel and clip volume of its latest sound, so that a
 * channel change can rescale it.
 */
#include "pipkin/template/audio/audio_source_case.h"

#include "engine/scene/lifetime.h"
#include "pipkin/template/audio/audio_controller.h"

namespace Pipkin {

AudioSourceCase::AudioSourceCase() {
  const auto object = engine::SceneObject::Create("[AUDIO SOURCE OBJECT]");
  engine::KeepAcrossScenes(object);
  audioSource_ = object->AddComponent<engine::AudioSource>();
  AudioController::ApplyDefaultSettings(*audioSource_);
}

void AudioSourceCase::Play(engine::Ref<engine::AudioClip> clip, float clipVolume, AudioType type) {
  audioType_ = type;
  clipVolume_ = clipVolume;
  audioSource_->SetClip(clip);
  audioSource_->SetVolume(clipVolume * AudioController::GetVolume(type));
  audioSource_->Play();
}

void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
  // An idle source can be skipped, since `Play` reads the channel afresh. At clip volume 0.5, a
  // channel set to 0.6 gives 0.3.
  if (IsPlaying() && type == audioType_) audioSource_->SetVolume(clipVolume_ * volume);
}

}  // namespace Pipkin
