/*
 * Looks up clips by index, at random or by name in lists and maps that the collection assets hold
 * themselves. Each lookup is const and gives none on a miss, so callers must test the result. The
 * helpers at the end work on engine types, not on clips.
 */
#include "shell/audio/collections/audio_collection.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Glimmerbark::AudioManagement {

void BaseAudioCollection::Describe(engine::Type<BaseAudioCollection>& type) {
  type.Field("audioGroup", &BaseAudioCollection::audioGroup)
      .Field("volume", &BaseAudioCollection::volume)
      .Field("spatialBlend", &BaseAudioCollection::spatialBlend)
      .Field("priority", &BaseAudioCollection::priority)
      .Field("audioClips", &BaseAudioCollection::audioClips);
}

// With three clips, 0 to 2 reach a slot, while -1 and 3 give none. A slot may itself be empty.
engine::Ref<engine::AudioClip> BaseAudioCollection::operator[](int i) const {
  return i >= 0 && i < std::ssize(audioClips) ? audioClips[i] : nullptr;
}

// The empty list is answered first, so no index is drawn for it.
engine::Ref<engine::AudioClip> BaseAudioCollection::audioClip() const {
  return audioClips.empty() ? nullptr : audioClips[engine::Random::Range(0, int(audioClips.size()))];
}

// Empty slots are skipped, and the first of several clips with the same name wins. An empty name
// gives none even if a clip has no name.
engine::Ref<engine::AudioClip> BaseAudioCollection::clipByName(std::string_view value) const {
  const auto found =
      std::ranges::find_if(audioClips, [&](auto clip) { return clip && clip->Name() == value; });
  return value.empty() || found == audioClips.end() ? nullptr : *found;
}

void MusicCollection::Describe(engine::Type<MusicCollection>& type) {
  type.Base<BaseAudioCollection>().Field("musicCollection", &MusicCollection::musicCollection);
}

// Searches the map alone: a clip that is only in `audioClips` is not found here.
engine::Ref<engine::AudioClip> MusicCollection::GetMusicByName(const std::string& musicName) const {
  return RefUnder(musicCollection, musicName);
}

bool AudioCollectionUtilities::CreateAudioCollectionWithName(std::string_view name,
                                                             std::string_view classType) {
  engine::Log(name);
  engine::Log(classType);
  return false;
}

std::vector<const engine::TypeInfo*> AudioCollectionUtilities::GetAllDerivedTypes(
    const engine::TypeInfo& type) {
  // The type itself is dropped along with the unrelated ones, so only its descendants remain.
  auto types = engine::AllTypes();
  std::erase_if(types,
                [&](const engine::TypeInfo* other) { return other == &type || !other->DerivesFrom(type); });
  return types;
}

}  // namespace Glimmerbark::AudioManagement
