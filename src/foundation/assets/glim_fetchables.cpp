/*
 * Wraps streamed loads in routines that log the request, wait for the asset and hand it to a
 * callback. Most go through the shared `LoadInto`; those that also pass on the handle wait for the
 * stream themselves. Key checks only add an error to the log and never stop a load.
 */
#include "foundation/assets/glim_fetchables.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/sprites/sprite.h"

namespace VeziRivezurev::GlimFetchables {
namespace {

using engine::Routine;

/// Reports a key that the catalogue does not hold; the load then fails by itself.
template <class T>
Routine LoadValidated(std::string operation, std::string key, OnLoaded<T> callback) {
  LogLocation(operation, key);
  if (!engine::Assets::Exists(key)) engine::LogError("{}, invalid key: {}", operation, key);
  auto load = LoadInto<T>(key, callback);
  co_await load;
}

// The files are sorted by path, so the first one not below "folder/" is inside the folder if any
// is. The slash keeps "icons" from matching "icons2/a".
bool HasFolder(const std::string& folder) {
  const auto& files = engine::GetSystem<engine::AssetLibrary>().Index().AssetFiles();
  const auto next = files.lower_bound(folder + "/");
  return next != files.end() && next->first.starts_with(folder + "/");
}

}  // namespace

void LogLocation(std::string_view operation, std::string_view key) {
  engine::Log("{}, location: {}", operation, key);
}

// Expects a finished load. The label loaders turn false into an empty optional, which keeps a
// failure apart from an empty list.
bool CheckLabelLoad(const engine::AssetLoad& load, std::string_view label) {
  if (load.Succeeded()) return true;
  engine::LogError("Error loading Fetchable with label: {}", label);
  engine::LogError(load.Error());
  return false;
}

Routine LoadFetchableSceneObject(std::string key, OnLoaded<engine::SceneObject> callback) {
  // Hands back the inner routine itself, so the caller waits on that one directly.
  return LoadValidated("LoadFetchableSceneObject", std::move(key), std::move(callback));
}

Routine LoadFetchableSprite(std::string key, OnLoaded<engine::Sprite> callback) {
  return LoadValidated("LoadFetchableSprite", std::move(key), std::move(callback));
}

Routine LoadFetchableSpriteObject(std::string atlasKey, std::string spriteName,
                                  OnLoaded<engine::Sprite> callback) {
  engine::Log("LoadFetchableSpriteObject, atlas: {}, sprite: {}", atlasKey, spriteName);
  if (!HasFolder(atlasKey)) engine::LogError("LoadFetchableSpriteObject, invalid key: {}", atlasKey);
  // The folder and the name form one key: "icons" and "star" load "icons/star". This is tried even
  // when the folder was reported as missing.
  auto load = LoadInto<engine::Sprite>(atlasKey + "/" + spriteName, callback);
  co_await load;
}

Routine LoadFetchableAudioClip(std::string key, OnLoaded<engine::AudioClip> callback) {
  LogLocation("LoadFetchableAudioClip", key);
  auto load = LoadInto<engine::AudioClip>(key, callback);
  co_await load;
}

Routine LoadFetchableAudioClipWithHandle(std::string key, OnClipLoaded callback) {
  LogLocation("LoadFetchableAudioClip", key);
  const auto load = engine::StreamAsset(key);
  co_await load;
  // The callback runs after a failure too, and gets the handle along with the clip, so its
  // receiver can release the load.
  callback(load->Result<engine::AudioClip>(), load);
}

Routine LoadFetchableAudioClipWithHandle(engine::AssetReference reference, OnClipLoaded callback) {
  const auto load = reference.Stream();
  co_await load;
  // Logged only once the load has ended, unlike the loads by key.
  LogLocation("LoadFetchableAudioClipReference", reference.key);
  callback(load->Result<engine::AudioClip>(), load);
}

Routine LoadAssetReferenceSprite(engine::AssetReference reference, OnLoaded<engine::Sprite> callback) {
  // Uses just the reference's key, with no check and no log.
  return LoadInto(std::move(reference.key), std::move(callback));
}

}  // namespace VeziRivezurev::GlimFetchables
