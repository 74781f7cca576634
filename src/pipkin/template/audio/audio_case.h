#pragma once

#include "engine/audio/audio_source.h"
#include "pipkin/template/audio/audio_clips.h"

namespace Pipkin {

/// One sound on a source of the caller's, with fades and a callback. Keep it until that has been called.
class AudioCase final : public engine::Object {
 public:
  using AudioCallback = engine::Callback<AudioCase&>;

  AudioCase(engine::Ref<engine::AudioClip> clip, engine::Ref<engine::AudioSource> source, AudioType type,
            AudioCallback callback = {});

  engine::Ref<engine::AudioSource> source;
  AudioType type;
  AudioCallback onAudioEnded;

  void Play() { source->Play(); }
  /// The callback is not called.
  void Stop();
  void FadeIn(float value, float time) { FadeOut(value, time, false); }
  void FadeOut(float value, float time, bool stop = false);
  /// Calls back after the clip's length, counted from now.
  AudioCase& OnComplete(AudioCallback callback);

 private:
  engine::Routine AwaitEnd(double seconds);

  engine::RoutineHandle endRoutine_;
};

}  // namespace Pipkin
