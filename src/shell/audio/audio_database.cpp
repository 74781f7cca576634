/*
 * Loads the sound catalogue as one streamed asset and answers lookups by gathering entries into a
 * flat list and scanning it. Control runs from a lookup through AudioFolders to AssetInstance,
 * which keeps the loaded asset in a static that the lookups share. The lists are rebuilt for each
 * lookup, so its cost grows with the size of the catalogue.
 */
#include "shell/audio/audio_database.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "shell/audio/audio_authoring.h"

namespace Glimmerbark::AudioManagement {
namespace {

using Entries = std::vector<engine::Ref<AudioPropertiesSO>>;

/// The entries of every folder of that name.
Entries EntriesIn(std::string_view folderName) {
  Entries entries;
  if (folderName.empty()) return entries;
  for (const auto& folder : AudioDatabase::AudioFolders()) {
    // The loop goes on after a match, so folders named Music and MUSIC both add their entries.
    if (engine::EqualsIgnoreCase(folder->DataName(), folderName))
      std::ranges::copy(folder->Audios(), std::back_inserter(entries));
  }
  return entries;
}

engine::Ref<AudioPropertiesSO> FindIgnoringCase(const Entries& entries, std::string_view name) {
  // The first match wins: with Click and click authored in that order, CLICK gives Click.
  const auto found = std::ranges::find_if(
      entries, [&](auto entry) { return engine::EqualsIgnoreCase(entry->DataName(), name); });
  return found == entries.end() ? nullptr : *found;
}

bool HasExactly(const Entries& entries, std::string_view name) {
  return std::ranges::any_of(entries, [&](auto entry) { return entry->DataName() == name; });
}

}  // namespace

void AudioDatabase::Describe(engine::Type<AudioDatabase>& type) {
  type.Field("audioFolders", &AudioDatabase::audioFolders_);
}

engine::Ref<AudioDatabase> AudioDatabase::AssetInstance() {
  if (assetInstance_) return assetInstance_;
  const auto& path = AudioManagerSystemPath::AudioDatabase;
  const engine::AssetHandle load = engine::StreamAsset(path.AssetPathInResources);
  load->WaitForCompletion();
  // Only a successful load is kept. After a failure the static stays null, and the next call loads
  // again.
  assetInstance_ = load->Result<AudioDatabase>();
  if (!assetInstance_) engine::LogError("{} doesn't exist in {}", path.AssetName, path.AssetFullPath);
  return assetInstance_;
}

AudioDatabase::Folders AudioDatabase::AudioFolders() {
  const auto database = AssetInstance();
  // The list is a copy, and is empty when the asset is missing, so callers can loop over it
  // without a null check.
  return database ? database->audioFolders_ : Folders{};
}

Entries AudioDatabase::GetAllAudios() {
  Entries entries;
  for (const auto& folder : AudioFolders()) std::ranges::copy(folder->Audios(), std::back_inserter(entries));
  return entries;
}

engine::Ref<AudioPropertiesSO> AudioDatabase::GetAudioByAudioName(std::string_view name) {
  return name.empty() ? nullptr : FindIgnoringCase(GetAllAudios(), name);
}

engine::Ref<AudioPropertiesSO> AudioDatabase::GetAudioByFolderNameAndAudioName(std::string_view folderName,
                                                                               std::string_view audioName) {
  return audioName.empty() ? nullptr : FindIgnoringCase(EntriesIn(folderName), audioName);
}

bool AudioDatabase::AudioExistsByName(std::string_view audioName) {
  return !audioName.empty() && HasExactly(GetAllAudios(), audioName);
}

bool AudioDatabase::AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName) {
  return !audioName.empty() && HasExactly(EntriesIn(folderName), audioName);
}

bool AudioDatabase::CheckAudioClipsReference() {
  const Folders folders = AudioFolders();
  // The tests run from left to right, so nothing is indexed in an empty list. An empty first
  // folder gives false even if the second one has entries with clips.
  return !folders.empty() && !folders[0]->Audios().empty() && folders[0]->Audios()[0]->AudioClip().IsSet();
}

}  // namespace Glimmerbark::AudioManagement
