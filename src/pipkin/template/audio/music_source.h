#pragma once

#include "engine/audio/audio_source.h"
#include "pipkin/template/audio/audio_clips.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// Loops the source on its object on the music channel. One is active at a time. Its volumes are shares of
/// the source's authored volume.
class MusicSource final : public engine::Component {
 public:
  static constexpr float DEFAULT_FADE_DURATION = 0.3F;

  static void Describe(engine::Type<MusicSource>& type);

  /// Whether it initialises and activates itself when it starts.
  bool activateAutomatically = false;

  void Init();
  void Unload();

  void SetAsDefault() { defaultMusicSource_ = this; }
  static void ActivateDefault();
  /// Cuts the active music off, and fades this in.
  void Activate();
  bool IsActive() const { return activeMusicSource_ == this; }

  void Fade(float value, float duration, float delay = 0, SimpleCallback onComplete = {});
  void SetVolume(float volume);
  void OnVolumeChanged(AudioType type, float volume);

 private:
  void OnStart() override;

  void Silence();

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<MusicSource> defaultMusicSource_;
  static inline engine::Ref<MusicSource> activeMusicSource_;

  engine::Ref<engine::AudioSource> audioSource_;
  TweenCasePtr fadeTweenCase_;
  float volumeMultiplier_ = 1;
};

}  // namespace Pipkin
