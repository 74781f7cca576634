#pragma once

#include <string_view>
#include <vector>

#include "shell/audio/audio_properties.h"

namespace Glimmerbark::AudioManagement {

/// The catalogue of every sound, by name. Lookups go in authored order, and find nothing for an empty name.
class AudioDatabase : public engine::Asset {
 public:
  using Folders = std::vector<engine::Ref<AudioFoldersSO>>;

  static void Describe(engine::Type<AudioDatabase>& type);

  /// Loads it on first use. While it is missing, every call logs an error and gives none.
  static engine::Ref<AudioDatabase> AssetInstance();

  static Folders AudioFolders();
  static Folders GetAllFolders() { return AudioFolders(); }
  static std::vector<engine::Ref<AudioPropertiesSO>> GetAllAudios();

  // These ignore case.
  static engine::Ref<AudioPropertiesSO> GetAudioByAudioName(std::string_view name);
  static engine::Ref<AudioPropertiesSO> GetAudioByFolderNameAndAudioName(std::string_view folderName,
                                                                         std::string_view audioName);

  // These ignore case only in the folder's name.
  static bool AudioExistsByName(std::string_view audioName);
  static bool AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName);

  /// Whether the very first entry names a clip.
  static bool CheckAudioClipsReference();

 private:
  static inline engine::Ref<AudioDatabase> assetInstance_;

  Folders audioFolders_;
};

}  // namespace Glimmerbark::AudioManagement
