#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "pipkin/core/duo.h"
#include "pipkin/template/audio/audio_clips.h"
#include "pipkin/template/feedback/play_streak.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// A way of playing clips, as a field of a component.
class AudioClipHandler final : public engine::Object {
 public:
  static void Describe(engine::Type<AudioClipHandler>& type);

  AudioType audioType = AudioType::Sound;
  float clipVolume = 1;
  /// The fields below count only with this.
  bool advancedSettings = false;
  float minDelay = 0;
  /// Quick repeats climb through the range.
  bool dynamicPitch = false;
  DuoFloat pitchRange{0.8F, 1.2F};
  int pitchSteps = 10;
  float pitchResetTime = 1;
  engine::Ref<engine::AudioSource> customAudioSource;

  void Init();
  void Unload();

  void Play(engine::Ref<engine::AudioClip> clip, std::optional<engine::Vec3> position = {});
  /// Null without a source of its own.
  TweenCasePtr DoVolume(float volume, float duration);
  void StopPlaying();
  void OnVolumeChanged(AudioType type, float volume);

 private:
  bool HasOwnSource() const { return advancedSettings && customAudioSource; }
  float NextPitch();
  void SetClipVolume(float volume);

  PlayStreak streak_;
  TweenCasePtr volumeCase_;
};

}  // namespace Pipkin
