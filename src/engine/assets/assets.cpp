/*
 * Does the work behind the templates of `Assets` in terms of ids and casters, so that they only
 * have to wrap the result in a `Ref`. The library does the loading and owns what is made.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_library.h"

namespace engine {

bool Assets::Exists(std::string_view path) {
  return GetSystem<AssetLibrary>().Index().FindAsset(path) != nullptr;
}

ObjectId Assets::Load(std::string_view path, Caster cast) {
  return AssetLibrary::Select(GetSystem<AssetLibrary>().Keep(path), cast);
}

std::vector<ObjectId> Assets::LoadAll(std::string_view folder, Caster cast) {
  std::string prefix(folder);
  // With the slash, "ui" takes in "ui/button" but not "uikit/icon". An empty folder matches all
  // assets.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  const auto& files = GetSystem<AssetLibrary>().Index().AssetFiles();
  std::vector<ObjectId> found;
  // The map is sorted, so the paths that share a prefix are neighbours and the first mismatch ends
  // the search.
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);
       ++file) {
    // A file is loaded and kept even when the cast then rejects it.
    if (const ObjectId id = Load(file->first, cast); id != ObjectId{}) found.push_back(id);
  }
  return found;
}

ObjectId Assets::Adopt(std::unique_ptr<Asset> asset) {
  return GetSystem<AssetLibrary>().Adopt(std::move(asset)).Id();
}

ObjectId Assets::CopyOf(const Asset& original) {
  // `typeid` of the reference gives the most derived type, so the copy is of that type too.
  const TypeInfo& type = RequireType(typeid(original));
  auto made = type.New<Asset>();
  if (!made) throw std::logic_error(type.name + " cannot be copied");
  Asset& copy = GetSystem<AssetLibrary>().Adopt(std::move(made));
  copy.SetName(original.Name() + "(Clone)");
  Remap remap;
  remap.Add(original, copy);
  CopyFields(original, copy, remap);
  AssetLibrary::NoteFilled(copy);
  return copy.Id();
}

}  // namespace engine
