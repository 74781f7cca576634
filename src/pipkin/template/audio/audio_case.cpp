/*
 * Drives one clip on a given audio source. Fades are left to tweens, and the end callback to a
 * coroutine that waits for the clip's length.
 */
#include "pipkin/template/audio/audio_case.h"

#include "pipkin/tween/shapes/playback_tween_cases.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

AudioCase::AudioCase(engine::Ref<engine::AudioClip> clip, engine::Ref<engine::AudioSource> source,
                     AudioType type, AudioCallback callback)
    : source(source), type(type), onAudioEnded(std::move(callback)) {
  source->SetClip(clip);
}

void AudioCase::Stop() {
  source->Stop();
  endRoutine_.Stop();
}

void AudioCase::FadeOut(float value, float time, bool stop) {
  const TweenCasePtr fade = DOVolume(source, value, time);
  // The tween stops the source and not this case, so a pending end callback still comes.
  if (stop) fade->OnComplete({source, &engine::AudioSource::Stop});
}

// A new call replaces the callback and restarts the wait. For a 3-second clip, calling this 1
// second after Play calls back 4 seconds after Play.
AudioCase& AudioCase::OnComplete(AudioCallback callback) {
  onAudioEnded = std::move(callback);
  endRoutine_.Stop();
  endRoutine_ = Tween::InvokeCoroutine(AwaitEnd(source->Clip()->Length()));
  return *this;
}

engine::Routine AudioCase::AwaitEnd(double seconds) {
  co_await engine::Seconds{seconds};
  onAudioEnded(*this);
}

}  // namespace Pipkin
