#pragma once

#include <deque>
#include <map>
#include <string>

#include "shell/audio/audio_item.h"
#include "shell/audio/audio_item_config.h"

namespace engine {
class AudioMixer;
class AudioTrack;
}  // namespace engine

namespace Glimmerbark::AudioManagement {

struct TrackInfo {
  std::string Name;
  engine::Ref<engine::AudioTrack> Group;
  engine::RoutineHandle TrackFader;
};

/// Owns the sources of the game's sounds: a pool of one-shots, the music channels and the adaptive sources.
/// Game code reaches it through `ToolAudioManager`. A request that cannot be played gives the id 0.
class AudioManager : public engine::Component {
 public:
  static constexpr float kDefaultDecrement = 0.1F;

  static void Describe(engine::Type<AudioManager>& type);

  /// Makes the tracks and the sources. Without a mixer there are none, and nothing ever plays.
  void InitializeAudioManagement();

  /// When every source is busy the request is dropped. The callback is never called.
  SoundId PlayOneShotSound(const AudioItemConfig& config, const MusicItemCallback& OnGetMusicItem = {});
  /// The same, but first fetches back the busy sources that it passes over.
  SoundId NewPlayOneShotSound(const AudioItemConfig& config);
  engine::Routine PlayOneShotSoundDelayed(AudioItemConfig config, float duration);
  /// Stops a one-shot after `duration` game seconds.
  void StopSound(SoundId id, float duration);

  /// Unless it is additive, the busy channels fade by `decrement` every `delay` seconds, and each is
  /// reported.
  SoundId PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive = false,
                            float decrement = kDefaultDecrement, float delay = 0.05F,
                            float audioStartTime = 0, const MusicItemCallback& OnGetMusicItem = {});
  void StopMusic();

  /// The sound `idToChange` fades out if it was started with `fadeExit`, and else plays on beneath this one.
  SoundId PlayAdaptiveSound(const AudioItemConfig& config, SoundId idToChange = 0, float startTime = 0,
                            bool fadeExit = false);
  engine::Routine StopAdativeSound(SoundId id, float duration);
  engine::Routine FadeAditiveSound(SoundId id, float step);

  /// In decibels. The fade takes real seconds, so it goes on while the game is paused.
  void SetTrackVolume(const std::string& track, float volume, float fadeTime = 0);
  /// The lowest float for an unknown track.
  float GetTrackVolume(const std::string& track) const;
  engine::Ref<engine::AudioTrack> GetAudioGroupFromTrackName(const std::string& name) const;

  // Each gives 0 when there is no such sound.
  float GetCurrentTimeOfItem(SoundId itemId) const;
  float GetCurrentTimeOfMusic(SoundId musicId) const;
  float GetCurrentTimeOfMusic(const std::string& audioName);

  /// The first item that holds the entry's clip, playing or not, or null. An unknown name logs an error.
  /// Items last as long as the manager.
  AMusicItem* GetAMusicItemOfCurrentAudioPlayingByName(const std::string& audioName);
  void PlayParentedSound(const std::string& clipName);
  /// A music channel or a one-shot source that is moved is made up for with a new one.
  void ChangeAudioObjectParentByName(const std::string& audioName, engine::Ref<engine::Transform> transform);
  void ResetAudioSourceWithAudioProperties(const std::string& audioName);

  /// Upward, it plays from silence and gains 0.3 in each `fadeTime`. Downward, it stops at the target.
  engine::Routine ChangeVolumeByTime(bool isUpward, engine::Ref<engine::AudioSource> source,
                                     float volumeTarget, float fadeTime = 0);
  engine::Routine ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic,
                                               float fadeTime = 1);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FindListener();

  void AddOneShotSource();
  void AddMusicChannel(int index);
  bool CanPlay(const AudioItemConfig& config) const;
  /// Gives the item a new id and the request's clip, settings and load.
  void Configure(AMusicItem& item, const AudioItemConfig& config);
  AMusicItem* FindAdaptive(SoundId id) const;

  SoundId StartOneShot(const AudioItemConfig& config, bool resetBusy);
  engine::Routine StopAfter(SoundId id, float seconds, bool clearClip, engine::Callback<> finished);
  void StartFadeOut(AudioPoolItem& channel, float decrement, float delay);
  engine::Routine FadeOut(AudioPoolItem* channel, float decrement, float delay);
  engine::Routine FadeTrack(engine::Ref<engine::AudioTrack> track, float decibels, float seconds);

  engine::Ref<engine::AudioMixer> mixer_;
  int maxSounds_ = 10;
  int maxAdaptiveSounds_ = 4;
  std::map<std::string, TrackInfo> tracks_;
  SoundId idGiver_ = 0;
  engine::Ref<engine::Transform> listenerPos_;

  // Deques, so that an item keeps its address while others are added.
  std::deque<AudioPoolItem> pool_;
  std::deque<AudioPoolItem> musicSources_;
  std::deque<AMusicItem> adaptiveMusicSources_;
  std::map<SoundId, AudioPoolItem*> activePool_;
  std::map<SoundId, AMusicItem*> activeAdativeSources_;
};

}  // namespace Glimmerbark::AudioManagement
