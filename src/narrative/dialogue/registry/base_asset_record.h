#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"

/// The templates of one folder by key. They are kept as the flowchart layer's `T`; the folder holds `U`s.
template <class T, class U>
class BaseAssetRecord : public engine::Asset {
 public:
  using Names = std::vector<std::string>;

  virtual bool RecordIsEmpty() { return assetRegistry_.empty(); }
  bool ContainsKey(const std::string& key) const { return assetRegistry_.contains(key); }

  engine::Ref<T> GetAsset(const std::string& key) const {
    return ContainsKey(key) ? assetRegistry_.at(key) : nullptr;
  }
  virtual engine::Ref<T> GetAssetByKey(const std::string& key) { return GetAsset(key); }

  virtual std::vector<engine::Ref<T>> GetAssets() {
    std::vector<engine::Ref<T>> assets;
    for (const auto& [key, asset] : assetRegistry_) {
      if (asset) assets.push_back(asset);
    }
    return assets;
  }

  /// The keys; none when there are none.
  std::optional<Names> GetCharacterNames() const {
    Names names;
    for (const auto& [key, asset] : assetRegistry_) names.push_back(key);
    return names.empty() ? std::nullopt : std::optional(names);
  }

  /// Replaces an entry of that name.
  void AddToRecord(const std::string& name, engine::Ref<T> asset) { assetRegistry_[name] = asset; }
  void Remove(const std::string& key) { assetRegistry_.erase(key); }

  /// Fills the table afresh from the folder. Of two templates with one key, the first is taken.
  void Rebuild() {
    assetRegistry_.clear();
    for (const auto found : LoadFolder()) {
      if (const auto key = KeyOf(*found)) assetRegistry_.try_emplace(*key, found);
    }
  }

 protected:
  explicit BaseAssetRecord(std::string_view folder) : folder_(folder) {}

  std::vector<engine::Ref<U>> LoadFolder() const { return engine::Assets::LoadAll<U>(folder_); }
  /// None leaves the template out.
  virtual std::optional<std::string> KeyOf(const U& found) const { return found.Name(); }

  /// Of what `GetAssets` lists.
  template <class Projection>
  Names ListNames(Projection nameOf) {
    Names names;
    for (const auto asset : GetAssets()) names.push_back(std::invoke(nameOf, *asset));
    return names;
  }

 private:
  std::string_view folder_;
  engine::OrderedMap<std::string, engine::Ref<T>> assetRegistry_;
};
