#pragma once

#include "engine/scene/component.h"
#include "flowkit/writer/writer_listener.h"

namespace engine {
class AudioSource;
}

namespace Flowkit {

/// The sound of a writer: a line's recording, or else blips as it types.
class WriterAudio final : public engine::Component, public IWriterListener {
 public:
  static void Describe(engine::Type<WriterAudio>& type);

  engine::Ref<engine::AudioSource> targetAudioSource;
  engine::Ref<engine::AudioClip> beepSound;
  float volume = 1;
  /// The least seconds between two blips.
  float beepInterval = 0.07F;

  void OnWriterStart() override { spoken_ = false; }
  void OnVoiceover(engine::Ref<engine::AudioClip> clip) override;
  void OnGlyph() override;
  void OnEnd(bool stopAudio) override;

 private:
  bool spoken_ = false;
  double nextBeep_ = 0;
};

}  // namespace Flowkit
