/*
 * Starts streamed loads by key or folder label and gives back what they hold. Finding the paths
 * happens at once; the loading is left to `AssetStreamer`, which gets the paths along with the
 * message for when there are none.
 */
#include "engine/assets/streaming.h"

#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/asset_streamer.h"
#include "engine/assets/assets.h"

namespace engine {

void AssetLoad::WaitForCompletion() { AssetStreamer::Complete(*this); }

void AssetLoad::Release() {
  released_ = true;
  // Emptying `held_` makes a second release find nothing. The first `count` paths are the ones
  // held, and they are given back only while the library still exists.
  const std::size_t count = std::exchange(held_, {}).size();
  auto* library = FindSystem<AssetLibrary>();
  for (std::size_t i = 0; library && i < count; ++i) library->Release(paths_[i]);
}

std::vector<ObjectId> AssetLoad::Results(Caster cast) const {
  std::vector<ObjectId> results;
  for (const auto loaded : held_) {
    if (const ObjectId id = AssetLibrary::Select(loaded, cast); id != ObjectId{}) results.push_back(id);
  }
  return results;
}

AssetHandle StreamAsset(std::string_view key) {
  std::vector<std::string> paths;
  if (Assets::Exists(key)) paths.emplace_back(key);
  return GetSystem<AssetStreamer>().Begin(std::move(paths), fmt::format("No asset has the key \"{}\"", key));
}

AssetHandle StreamLabel(std::string_view label) {
  const std::string folder = fmt::format("/{}/", label);
  std::vector<std::string> paths;
  for (const auto& [path, file] : GetSystem<AssetLibrary>().Index().AssetFiles()) {
    // The slashes make the label match whole folder names: "ui" finds "ui/icon" and
    // "menu/ui/icon", but not "gui/icon" or an asset called "menu/ui".
    if (("/" + path).find(folder) != std::string::npos) paths.push_back(path);
  }
  return GetSystem<AssetStreamer>().Begin(std::move(paths),
                                          fmt::format("No asset has the label \"{}\"", label));
}

void Codec<AssetReference>::Read(const Reader& in, AssetReference& reference) {
  reference.key = in.IsNull() ? std::string() : in.Text();
  if (in.IsContent() && reference.IsSet() && !Assets::Exists(reference.key))
    in.Expected("the path of an asset");
}

}  // namespace engine
