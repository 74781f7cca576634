/*
 * Loads content files by path on demand and owns the assets made from them, while templates are
 * built into a scene of the library's own. `Keep` and `Hold` both go through `Load`, which reads a
 * file only when its entry has no live object. A new asset is adopted, then identified, then
 * filled, and `OnLoaded` comes last.
 */
#include "engine/assets/asset_library.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_resolver.h"
#include "engine/assets/importers.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/template_expander.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/world.h"

namespace engine {

AssetLibrary::AssetLibrary(const std::vector<std::filesystem::path>& contentRoots)
    : index_(contentRoots, ContentExtensions()),
      expander_(std::make_unique<TemplateExpander>(index_)),
      templates_("Templates", -1, false) {}

// From here on, the destructors of assets find no library.
AssetLibrary::~AssetLibrary() { Expire(); }

Ref<Object> AssetLibrary::Keep(std::string_view path) {
  Entry* entry = Load(path);
  if (!entry) return nullptr;
  entry->kept = true;
  return entry->object;
}

Ref<Object> AssetLibrary::Hold(std::string_view path) {
  Entry* entry = Load(path);
  if (!entry) return nullptr;
  // Counted only after `Load` has returned, so a load that throws leaves no hold behind.
  ++entry->holds;
  return entry->object;
}

bool AssetLibrary::IsLoaded(std::string_view path) const {
  const auto found = entries_.find(path);
  return found != entries_.end() && found->second.object;
}

// Each call must pair with an earlier `Hold` that gave an object for the same path. A kept entry
// only has its count lowered.
void AssetLibrary::Release(std::string_view path) {
  Entry& entry = entries_.find(path)->second;
  if (--entry.holds == 0 && !entry.kept) DestroyImmediate(entry.object);
}

Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> asset) {
  const ObjectId id = asset->Id();
  return *(assets_[id] = std::move(asset));
}

Asset& AssetLibrary::ReadAsset(const TypeInfo& type, const Reader& in, const std::string& path) {
  auto made = type.New<Asset>();
  if (!made) in.Fail(fmt::format("{} is not an asset that can be made", type.name));
  Asset& asset = Adopt(std::move(made));
  // Before the fields, which may lead back to this asset.
  if (!path.empty()) Identify(asset, path);
  if (const auto name = in.Find("$name")) asset.SetName(name->Text());
  // The cast gives the address of the whole object, since its `Asset` part need not lie at the
  // start of a derived class.
  type.ReadFields(in, dynamic_cast<void*>(&asset));
  asset.OnLoaded();
  return asset;
}

void AssetLibrary::Discard(Asset& asset) {
  auto owned = assets_.extract(asset.Id());
  // An asset that this library does not own, or has already discarded, is left alone.
  if (!owned) return;
  asset.Expire();
  World::Current().GetGraveyard().Bury(std::move(owned.mapped()));
}

ObjectId AssetLibrary::Select(Ref<Object> loaded, Caster cast) {
  if (loaded && cast(*loaded)) return loaded.Id();
  const auto object = loaded.As<SceneObject>();
  return object ? object->FindHere(cast) : ObjectId{};
}

AssetLibrary::Entry* AssetLibrary::Load(std::string_view path) {
  const auto file = index_.AssetFiles().find(path);
  if (file == index_.AssetFiles().end()) return nullptr;
  // This reference stays valid while nested loads add entries, because inserting into a `std::map`
  // moves none of the others.
  Entry& entry = entries_[file->first];
  // This also ends cycles: if A names B and B names A, the inner load of A finds it identified
  // already and returns it, still partly filled.
  if (entry.object) return &entry;
  try {
    LoadFile(file->second, file->first);
  } catch (...) {
    DestroyImmediate(entry.object);  // Never hand out what was only half read.
    throw;
  }
  return &entry;
}

void AssetLibrary::LoadFile(const ContentFile& file, const std::string& path) {
  if (file.location.extension() != ".json") return Import(file, path);
  if (file.kind == "templates") return BuildTemplate(path, templates_.Holder(), entries_[path].object);

  const Json json = ParseContent(file);
  ContentResolver resolver;
  const Reader in(json, file.name + ": ", &resolver);
  ReadAsset(RequireType(in.Member("$type").Text(), in, &TypeOf<Asset>()), in, path);
}

void AssetLibrary::Import(const ContentFile& file, const std::string& path) {
  try {
    Asset& asset = Adopt(FindImporter(file.location.extension())(file));
    Identify(asset, path);
    asset.OnLoaded();
  } catch (const ContentError&) {
    // Passed on as it is: an error from `ReadBytes`, for one, already begins with the file's name.
    throw;
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", file.name, error.what()));
  }
}

void AssetLibrary::Identify(Asset& asset, const std::string& path) {
  asset.path_ = path;
  // "ui/button" gives "button". Without a slash, `npos + 1` wraps to 0 and the whole path is the
  // name.
  asset.name_ = path.substr(path.rfind('/') + 1);
  entries_[path].object = asset;
}

}  // namespace engine
