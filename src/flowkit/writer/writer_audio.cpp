/*
 * Plays a line's recording or its typing blips through one audio source; the flag cleared at the
 * start of a line and set by its recording decides which.
 */
#include "flowkit/writer/writer_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"

namespace Flowkit {

void WriterAudio::Describe(engine::Type<WriterAudio>& type) {
  type.Field("targetAudioSource", &WriterAudio::targetAudioSource)
      .Field("beepSound", &WriterAudio::beepSound)
      .Field("volume", &WriterAudio::volume)
      .Field("beepInterval", &WriterAudio::beepInterval);
}

void WriterAudio::OnVoiceover(engine::Ref<engine::AudioClip> clip) {
  spoken_ = true;
  targetAudioSource->SetVolume(volume);
  targetAudioSource->SetClip(clip);
  targetAudioSource->Play();
}

void WriterAudio::OnGlyph() {
  const double now = engine::Time::UnscaledNow();
  // With an interval of 0.07, a blip at 1.00 silences those before 1.07, in unscaled time.
  if (spoken_ || !beepSound || now < nextBeep_) return;
  nextBeep_ = now + beepInterval;
  targetAudioSource->SetVolume(volume);
  targetAudioSource->PlayOneShot(beepSound);
}

void WriterAudio::OnEnd(bool stopAudio) {
  // Without a recording in this line, the source is left to play out.
  if (stopAudio && spoken_) targetAudioSource->Stop();
}

}  // namespace Flowkit
