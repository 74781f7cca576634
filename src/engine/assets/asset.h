#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/types/type.h"

namespace engine {

/// Shared, mutable data that belongs to no scene: a sprite, a sound, a piece of configuration.
/// A JSON file whose "$type" names a class derived from this one is loaded into its described fields.
class Asset : public Object {
 public:
  /// Empty for an asset that has no file of its own.
  const std::string& Path() const { return path_; }
  /// The last part of the path, or the "$name" of an inline asset, until it is set.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string LogName() const override { return path_.empty() ? name_ : path_; }

 private:
  friend class AssetLibrary;

  /// After the fields are filled. Assets that refer back to this one may not be filled yet.
  virtual void OnLoaded() {}

  std::string path_;
  std::string name_;
};

/// The whole of a .txt, .csv, .graphql or .glsl file.
class TextAsset final : public Asset {
 public:
  std::string text;
};

}  // namespace engine
