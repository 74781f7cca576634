#pragma once

#include "engine/core/ref.h"

namespace engine {
class AudioClip;
}

namespace Flowkit {

/// A component on or below a writer's object that follows its work.
class IWriterListener {
 public:
  virtual ~IWriterListener() = default;

  virtual void OnWriterStart() {}
  /// After the start, for a line that has a recording.
  virtual void OnVoiceover(engine::Ref<engine::AudioClip> /*clip*/) {}
  /// Letters have appeared in this frame.
  virtual void OnGlyph() {}
  virtual void OnAllWordsWritten() {}
  /// The wait for the player's tap begins, and ends.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnInput() {}
  virtual void OnEnd(bool /*stopAudio*/) {}
};

}  // namespace Flowkit
