#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/streaming.h"
#include "engine/core/math.h"
#include "shell/audio/collection_group.h"

namespace Glimmerbark::AudioManagement {

class AudioFoldersSO;

/// One sound of the catalogue.
class AudioPropertiesSO : public engine::Asset {
 public:
  static void Describe(engine::Type<AudioPropertiesSO>& type);

  /// The key of every lookup. It must equal the clip's name, by which playing sounds are found.
  const std::string& DataName() const { return dataName_; }
  const engine::AssetReference& AudioClip() const { return audioClip_; }
  void SetAudioClip(engine::AssetReference clip) { audioClip_ = std::move(clip); }
  /// The clip's key, for when it is swapped in for another track.
  const std::string& AudioPath() const { return audioPath_; }
  ACollectionGroup CollectionGroup() const { return collectionGroup_; }
  float Volume() const { return volume_; }
  float SpatialBlend() const { return spatialBlend_; }
  float MinDistance() const { return minDistance_; }
  float MaxDistance() const { return maxDistance_; }

  // For music and adaptive sounds. The music that this one replaces fades by `Decrement` every `Delay`
  // seconds.
  float StartTime() const { return startTime_; }
  float Decrement() const { return decrement_; }
  float Delay() const { return delay_; }
  bool FadeExit() const { return fadeExit_; }

  // Applied only when a playing sound is reset from the catalogue.
  float Pitch() const { return pitch_; }
  bool IsLoop() const { return isLoop_; }
  int Priority() const { return priority_; }

  // For authoring tools.
  int ID() const { return id_; }
  int LocalID() const { return localID_; }
  const std::string& UniqueID() const { return uniqueID_; }
  float FadeTime() const { return fadeTime_; }
  float Duration() const { return duration_; }
  engine::Vec3 AudioPosition() const { return audioPosition_; }
  engine::Ref<AudioFoldersSO> ParentFolder() const { return parentFolder_; }
  const std::string& AudioFetchableGuid() const { return audioFetchableGuid_; }
  void SetAudioFetchableGuid(std::string guid) { audioFetchableGuid_ = std::move(guid); }

 private:
  int id_ = 0;
  int localID_ = 0;
  std::string uniqueID_;
  std::string dataName_;
  float volume_ = 1;
  float fadeTime_ = 0;
  float duration_ = 0;
  engine::AssetReference audioClip_;
  std::string audioFetchableGuid_;
  std::string audioPath_;
  engine::Vec3 audioPosition_;
  float spatialBlend_ = 0;
  float pitch_ = 1;
  float decrement_ = 0.1F;
  float delay_ = 0;
  float startTime_ = 0;
  bool isLoop_ = false;
  int priority_ = 128;
  bool fadeExit_ = false;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  ACollectionGroup collectionGroup_ = ACollectionGroup::SFX;
  engine::Ref<AudioFoldersSO> parentFolder_;
};

/// A named group of the catalogue's sounds.
class AudioFoldersSO : public engine::Asset {
 public:
  static void Describe(engine::Type<AudioFoldersSO>& type);

  int ID() const { return id_; }
  const std::string& UniqueID() const { return uniqueID_; }
  const std::string& DataName() const { return dataName_; }
  const std::vector<engine::Ref<AudioPropertiesSO>>& Audios() const { return audios_; }

 private:
  int id_ = 0;
  std::string uniqueID_;
  std::string dataName_;
  std::vector<engine::Ref<AudioPropertiesSO>> audios_;
};

}  // namespace Glimmerbark::AudioManagement
