/*
 * Gives scene components that find collections by enum value or by text, and music clips by text.
 * Each lookup is a plain map search, so it adds no entry for an unknown key, and text must match
 * exactly, capitals included.
 */
#pragma once

#include "engine/scene/component.h"
#include "shell/audio/collections/audio_collection.h"

// Each lookup gives none for a key that is not there.
namespace Glimmerbark::AudioManagement {

// Separate from `ACollectionGroup`, though both have an `SFX`: this one is a map key, not a mixer
// track.
enum class ACollectionType { Miaus, SFX };

using StringAudioSerializableDictionary = std::map<ACollectionType, engine::Ref<AudioCollection>>;
using StringAudioCollectionDictionary = std::map<std::string, engine::Ref<AudioCollection>>;

class AudioCollectionManager : public engine::Component {
 public:
  static void Describe(engine::Type<AudioCollectionManager>& type);

  // Independent of the map by type: a collection stored in one is not found through the other.
  StringAudioCollectionDictionary audioCollectionsDictionary;

  engine::Ref<AudioCollection> GetCollectionByName(ACollectionType name) const {
    return RefUnder(audioCollection_, name);
  }
  // Gives the whole collection, from which the caller still has to pick a clip.
  engine::Ref<AudioCollection> GetAudioFromCollection(const std::string& collectionKey) const {
    return RefUnder(audioCollectionsDictionary, collectionKey);
  }

 private:
  StringAudioSerializableDictionary audioCollection_;
};

class MusicCollectionManager : public engine::Component {
 public:
  static void Describe(engine::Type<MusicCollectionManager>& type);

  engine::Ref<engine::AudioClip> GetMusicByName(const std::string& musicName) const {
    return RefUnder(musicCollection_, musicName);
  }

 private:
  StringAudioClipDictionary musicCollection_;
};

}  // namespace Glimmerbark::AudioManagement
