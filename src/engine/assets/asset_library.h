#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/content_index.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"

namespace engine {

class TemplateExpander;

/// Owns every asset and template. Game code uses `Assets` and the streaming functions.
class AssetLibrary final : public System {
 public:
  explicit AssetLibrary(const std::vector<std::filesystem::path>& contentRoots);
  ~AssetLibrary() override;

  const ContentIndex& Index() const { return index_; }
  TemplateExpander& Expander() { return *expander_; }

  // Both give none when no file has that path.
  /// Loads for the rest of the run.
  Ref<Object> Keep(std::string_view path);
  /// Loads until as many `Release` calls have come, unless it is also kept.
  Ref<Object> Hold(std::string_view path);
  void Release(std::string_view path);
  bool IsLoaded(std::string_view path) const;

  Asset& Adopt(std::unique_ptr<Asset> asset);
  /// Makes an asset of `type` and fills it from content.
  Asset& ReadAsset(const TypeInfo& type, const Reader& in, const std::string& path = {});
  static void NoteFilled(Asset& asset) { asset.OnLoaded(); }
  void Discard(Asset& asset);

  /// What a loaded asset or template gives when it is asked for as the type of `cast`.
  static ObjectId Select(Ref<Object> loaded, Caster cast);

 private:
  struct Entry {
    Ref<Object> object;
    int holds = 0;
    bool kept = false;
  };

  Entry* Load(std::string_view path);
  void LoadFile(const ContentFile& file, const std::string& path);
  void Import(const ContentFile& file, const std::string& path);
  void Identify(Asset& asset, const std::string& path);

  ContentIndex index_;
  std::unique_ptr<TemplateExpander> expander_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<ObjectId, std::unique_ptr<Asset>> assets_;
  Scene templates_;
};

}  // namespace engine
