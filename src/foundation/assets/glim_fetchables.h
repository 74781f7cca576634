#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/streaming.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

/// Streamed loads as routines that end with a callback, which gets none when the load failed. Nothing here
/// releases what it loaded.
namespace VeziRivezurev::GlimFetchables {

template <class T>
using OnLoaded = engine::Callback<engine::Ref<T>>;
using OnClipLoaded = engine::Callback<engine::Ref<engine::AudioClip>, engine::AssetHandle>;
template <class T>
using AssetList = std::optional<std::vector<engine::Ref<T>>>;

// These first check that the key exists.
engine::Routine LoadFetchableSceneObject(std::string key, OnLoaded<engine::SceneObject> callback);
engine::Routine LoadFetchableSprite(std::string key, OnLoaded<engine::Sprite> callback);
/// An atlas is a folder of drawings.
engine::Routine LoadFetchableSpriteObject(std::string atlasKey, std::string spriteName,
                                          OnLoaded<engine::Sprite> callback);

engine::Routine LoadFetchableAudioClip(std::string key, OnLoaded<engine::AudioClip> callback);
engine::Routine LoadFetchableAudioClipWithHandle(std::string key, OnClipLoaded callback);
engine::Routine LoadFetchableAudioClipWithHandle(engine::AssetReference reference, OnClipLoaded callback);
engine::Routine LoadAssetReferenceSprite(engine::AssetReference reference, OnLoaded<engine::Sprite> callback);

template <class T>
engine::Routine LoadInto(std::string key, OnLoaded<T> callback) {
  const auto load = engine::StreamAsset(key);
  co_await load;
  callback(load->template Result<T>());
}

void LogLocation(std::string_view operation, std::string_view key);

template <class T>
engine::Routine LoadFetchableType(std::string key, OnLoaded<T> callback) {
  LogLocation("LoadFetchableType", key);
  auto load = LoadInto<T>(key, callback);
  co_await load;
}

/// Logs why a finished load failed.
bool CheckLabelLoad(const engine::AssetLoad& load, std::string_view label);

/// Loads inside the call.
template <class T>
AssetList<T> LoadFetchablesByLabel(std::string_view label) {
  const auto load = engine::StreamLabel(label);
  load->WaitForCompletion();
  return CheckLabelLoad(*load, label) ? AssetList<T>(load->template Results<T>()) : std::nullopt;
}

template <class T>
engine::Routine LoadFetchablesByLabelAsync(std::string label, engine::Callback<AssetList<T>> onComplete) {
  const auto load = engine::StreamLabel(label);
  co_await load;
  onComplete(CheckLabelLoad(*load, label) ? AssetList<T>(load->template Results<T>()) : std::nullopt);
}

}  // namespace VeziRivezurev::GlimFetchables
