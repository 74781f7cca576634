#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "shell/audio/collection_group.h"

// Collections that hold their clips directly. The game's own sounds are in the `AudioDatabase`.
namespace Glimmerbark::AudioManagement {

using StringAudioClipDictionary = std::map<std::string, engine::Ref<engine::AudioClip>>;

/// Each lookup gives none when there is no such clip.
class BaseAudioCollection : public engine::Asset {
 public:
  static void Describe(engine::Type<BaseAudioCollection>& type);

  ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
  float volume = 1;
  float spatialBlend = 1;
  int priority = 128;
  std::vector<engine::Ref<engine::AudioClip>> audioClips;

  engine::Ref<engine::AudioClip> operator[](int i) const;
  /// One chosen at random.
  engine::Ref<engine::AudioClip> audioClip() const;
  engine::Ref<engine::AudioClip> clipByName(std::string_view value) const;
};

class AudioCollection : public BaseAudioCollection {};

class MusicCollection : public BaseAudioCollection {
 public:
  static void Describe(engine::Type<MusicCollection>& type);

  StringAudioClipDictionary musicCollection;

  engine::Ref<engine::AudioClip> GetMusicByName(const std::string& musicName) const;
};

/// The reference that a map holds under `key`, or none.
template <class Map>
typename Map::mapped_type RefUnder(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

struct AudioCollectionUtilities {
  /// Only authoring tools can create one: this logs its arguments and gives false.
  static bool CreateAudioCollectionWithName(std::string_view name, std::string_view classType);
  /// In the order they were registered.
  static std::vector<const engine::TypeInfo*> GetAllDerivedTypes(const engine::TypeInfo& type);
};

}  // namespace Glimmerbark::AudioManagement
