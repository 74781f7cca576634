#pragma once

#include <functional>
#include <string>

#include "foundation/locator/glim_tool_manager.h"
#include "shell/audio/collection_group.h"
#include "shell/audio/sound_request.h"

namespace engine {
class AudioClip;
}

namespace Glimmerbark::AudioManagement {
class AudioItemConfig;
class AudioManager;
class AudioPropertiesSO;
}  // namespace Glimmerbark::AudioManagement

namespace Glimmerbark::RivirevarerManager {

/// Plays, stops and fades sounds by their names in the catalogue. An unknown name plays nothing. A sound
/// starts inside the call, except the first time, when its clip has to be loaded.
class ToolAudioManager : public GlimToolManager {
 public:
  using ACollectionGroup = AudioManagement::ACollectionGroup;
  using MusicItemCallback = AudioManagement::MusicItemCallback;
  using SoundId = AudioManagement::SoundId;
  using Request = std::shared_ptr<AudioManagement::SoundRequest>;

  static void Describe(engine::Type<ToolAudioManager>& type);

  static inline engine::Event<> OnAudioManagerInitialized;

  /// Starts the audio manager, and sets the tracks from the saved slider levels.
  void Init() override;

  Request PlaySoundOneShotByName(const std::string& clipName, bool clearClip = true,
                                 MusicItemCallback OnGetMusicItem = {});
  void PlaySFXByName(const std::string& clipName);
  void PlaySoundOneShotByNameAndFolder(const std::string& folderName, const std::string& clipName);
  /// Calls back when the sound has ended.
  Request PlaySoundWithCallback(const std::string& clipName, engine::Callback<> callback = {});
  /// Plays a clip that is not in the catalogue.
  SoundId PlayAudioClip(engine::Ref<engine::AudioClip> clip);

  /// `OnGetMusicItem` hears of each channel that fades out for this music.
  Request PlaySoundWithLoopByName(const std::string& musicName, bool forceAdditive = false,
                                  MusicItemCallback OnGetMusicItem = {});
  Request PlaySoundWithLoopByNameAndFolder(const std::string& folderName, const std::string& musicName,
                                           bool forceAdditive = false);
  Request PlayAdaptiveSound(const std::string& audioName, SoundId audioToReplace = 0);

  // Each plays the sound, and moves it under `transform` whenever the audio manager reports an item.
  Request SetMusicAudioObjectInNewParent(const std::string& audioName,
                                         engine::Ref<engine::Transform> transform,
                                         MusicItemCallback OnGetMusicItem, bool forceAdditive = false);
  Request SetSFXAudioObjectInNewParent(const std::string& audioName, engine::Ref<engine::Transform> transform,
                                       MusicItemCallback OnGetMusicItem);

  void StopAdaptiveSound(SoundId audioId, float duration);
  void StopCurrentAudioPlaying(const std::string& audioName, bool clearClip = true);
  void StopCurrentSFXPlaying(const std::string& audioName);
  void StopMusic();

  /// In decibels.
  void SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime = 0);
  /// As a gain from 0 to 1.
  void SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime = 0);
  /// The saved slider level, 0 when there is none.
  float GetVolumeLevelForTrack(ACollectionGroup group) const;
  /// In decibels.
  float GetVolumeForTrack(ACollectionGroup group) const;

  // These act on a sound that a source holds, and log an error for a name that is not in the catalogue.
  engine::Ref<engine::AudioSource> GetAudioSourceOfAudioPlayingByName(const std::string& audioName) const;
  void ChangeVolumeOfCurrentAudioPlaying(const std::string& audioName, bool isUpward, float volume,
                                         float fadeTime);
  void ResetAudioSourceWithAudioProperties(const std::string& audioName);
  void ChangeMusicWithInterpolation(const std::string& currentMusic, const std::string& newMusic,
                                    float fadeTime = 1);
  void ChangeAudioObjectParentByName(const std::string& audioName, engine::Ref<engine::Transform> transform);
  void PlayNewParentedSound(const std::string& clipName);

  float GetCurrentTimeForMusic(const std::string& name) const;
  float GetCurrentTimeForAdaptiveAudio(SoundId id) const;

 private:
  using Entry = engine::Ref<AudioManagement::AudioPropertiesSO>;
  using Player = std::function<SoundId(const AudioManagement::AudioItemConfig&)>;

  /// Loads the entry's clip, and then gives `play` the request for it.
  Request LoadAndPlay(Entry entry, Player play, bool clearClip = true, engine::Callback<> finished = {});
  Request PlayOneShot(Entry entry, bool clearClip, MusicItemCallback onItem, engine::Callback<> finished);
  Request PlayMusic(Entry entry, bool forceAdditive, MusicItemCallback onItem);
  MusicItemCallback MoveOnReport(std::string audioName, engine::Ref<engine::Transform> transform,
                                 MusicItemCallback next);
  AudioManagement::AMusicItem* FindItem(const std::string& audioName) const;

  engine::Ref<AudioManagement::AudioManager> aManager_;
};

}  // namespace Glimmerbark::RivirevarerManager
