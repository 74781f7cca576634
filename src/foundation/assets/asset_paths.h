/*
 * Builds the authoring path and the load path of an asset or folder from the same parts. The home
 * is a template argument, so paths of the two homes are distinct types that cannot be mixed up.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

// Where a configuration asset is authored, and the path that it is loaded by.
namespace VeziRivezurev::GlimFetchables {

enum class AssetHome { Resources, Fetchables };

constexpr const char* AuthoringFolder(AssetHome home) {
  // Both end in a slash, because folders are appended directly.
  return home == AssetHome::Resources ? "Assets/Resources/" : "Assets/Resources_moved/";
}

template <AssetHome Home>
struct AssetPath {
  // The extension brings its own dot. In Resources, "Config", "Prices" and ".json" give
  // "Config/Prices" to load and "Assets/Resources/Config/Prices.json" in full.
  AssetPath(const std::string& folder, const std::string& assetName, const std::string& extension)
      : FolderPathInResources(folder),
        FolderFullPath(AuthoringFolder(Home) + folder),
        AssetName(assetName),
        AssetPathInResources(folder + "/" + assetName),
        AssetFullPath(FolderFullPath + "/" + assetName + extension) {}

  std::string FolderPathInResources;
  // Must stay declared before `AssetFullPath`, which is initialised from it.
  std::string FolderFullPath;
  std::string AssetName;
  std::string AssetPathInResources;
  std::string AssetFullPath;
};

template <AssetHome Home>
struct FolderPath {
  // The name is all that precedes the last slash: "UI/Icons/Shop" gives "UI/Icons", and "UI" gives
  // an empty one.
  explicit FolderPath(const std::string& path)
      : FolderName(path, 0, path.find('/') == std::string::npos ? 0 : path.rfind('/')),
        PathInResources(path),
        FullPath(AuthoringFolder(Home) + path) {}

  std::string FolderName;
  std::string PathInResources;
  std::string FullPath;
};

template <AssetHome Home>
struct FolderPathFormat : FolderPath<Home> {
  // The text is formatted before it is split, so slashes within arguments count too.
  template <class... Arguments>
  explicit FolderPathFormat(std::string_view format, const Arguments&... arguments)
      : FolderPath<Home>(engine::Format(format, arguments...)) {}
};

using ResourcesAssetPath = AssetPath<AssetHome::Resources>;
using FetchablesAssetPath = AssetPath<AssetHome::Fetchables>;
using ResourcesFolderPath = FolderPath<AssetHome::Resources>;
using FetchablesFolderPath = FolderPath<AssetHome::Fetchables>;
using ResourcesFolderPathFormat = FolderPathFormat<AssetHome::Resources>;
using FetchablesFolderPathFormat = FolderPathFormat<AssetHome::Fetchables>;

}  // namespace VeziRivezurev::GlimFetchables
