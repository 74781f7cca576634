#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace engine {

class AudioListener;

/// Mixes the sounding voices for the device. Nothing that the device does can be seen from the game.
class AudioSystem final : public System {
 public:
  using VoiceId = std::uint64_t;

  /// The output must outlive the system.
  explicit AudioSystem(AudioOutput& output);
  ~AudioSystem() override;

  /// Scales everything, from 0 to 1.
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  /// The one that was enabled last.
  Ref<AudioListener> listener;

  // For `Playback`. The id of a voice that has finished is ignored.
  VoiceId Start(Voice voice);
  template <class Function>
  void WithVoice(VoiceId id, Function function) {
    const std::lock_guard lock(mutex_);
    if (const auto found = voices_.find(id); found != voices_.end()) function(found->second);
  }

 private:
  void Settle() override;
  void OnPause(bool paused) override;
  void Fill(std::span<float> samples);

  AudioOutput& output_;
  float masterVolume_ = 1;
  VoiceId lastId_ = 0;

  /// Guards what follows. The device's thread neither adds nor removes voices, so it never allocates or
  /// frees.
  std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  bool paused_ = false;
};

}  // namespace engine
