#include "engine/audio/playback.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"

namespace engine {

Playback::Playback(std::shared_ptr<const Waveform> waveform, double startSeconds, VoiceSettings settings)
    : settings_(settings),
      length_(waveform->Seconds()),
      seconds_(startSeconds),
      startFrame_(Time::FrameCount()),
      voice_(GetSystem<AudioSystem>().Start(Voice(std::move(waveform), startSeconds, settings))) {}

Playback::~Playback() {
  AudioSystem* system = FindSystem<AudioSystem>();
  // The device runs a little behind the frames, so a sound that has ended here may still have its tail to
  // play.
  if (system) system->WithVoice(voice_, [&](Voice& voice) { ended_ ? voice.LetFinish() : voice.Stop(); });
}

void Playback::Change(VoiceSettings settings) {
  settings_ = settings;
  GetSystem<AudioSystem>().WithVoice(voice_, [&](Voice& voice) { voice.Change(settings); });
}

void Playback::Advance() {
  if (Time::FrameCount() == startFrame_) return;
  seconds_ += Time::UnscaledDeltaTime() * settings_.pitch;
  if (settings_.loop) seconds_ = std::fmod(seconds_, length_);
  ended_ = !settings_.loop && Time::Reached(seconds_, length_);
}

}  // namespace engine
