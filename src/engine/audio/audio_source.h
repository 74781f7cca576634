#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it, in real time. It sounds only while it is
/// active and enabled.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// None plays past the mixer.
  Ref<AudioTrack> track;
  bool playOnEnable = false;
  bool loop = false;
  /// Speed, and with it pitch; a negative one counts as 0.
  float pitch = 1;
  /// Which sound would give way if voices were scarce. This mixer never runs out of them.
  int priority = 128;

  /// From 0, heard flat, to 1, heard from where the source is.
  float spatialBlend = 0;
  /// Degrees that the sound covers: at 0 it comes from its side alone, at 180 from both alike.
  float spread = 0;
  /// The gain halves with each doubling of the distance between these two.
  float minDistance = 1;
  float maxDistance = 500;
  /// Replaces that rule: the gain at a share of `maxDistance`.
  std::function<float(float)> rolloff;

  Ref<AudioClip> Clip() const { return clip_; }
  /// Another clip stops the one that is playing.
  void SetClip(Ref<AudioClip> clip);

  float Volume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);

  /// Seconds into the clip.
  float PlayTime() const;
  /// Seeks. While nothing plays, it sets where the next `Play` starts.
  void SetPlayTime(float seconds);

  /// Also true while only one-shots sound.
  bool IsPlaying() const { return playback_ || !oneShots_.empty(); }

  /// Starts the clip, again if it is playing. Without a clip it does nothing.
  void Play();
  void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
  /// Stops the one-shots too, and rewinds.
  void Stop();

 private:
  struct OneShot {
    OneShot(const AudioClip& clip, float volumeScale, VoiceSettings settings)
        : playback(clip.GetWaveform(), 0, settings), volumeScale(volumeScale) {}

    Playback playback;
    float volumeScale;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  void UpdateVoices();
  VoiceSettings Settings(float volumeScale, bool looping) const;
  /// The left and right gains that the source's place gives.
  Vec2 SpatialGains() const;

  Ref<AudioClip> clip_;
  float volume_ = 1;
  float startSeconds_ = 0;
  std::optional<Playback> playback_;
  std::list<OneShot> oneShots_;
};

}  // namespace engine
