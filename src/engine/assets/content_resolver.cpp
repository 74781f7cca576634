/*
 * Turns the references written in content into objects. One that begins with "#" is searched for
 * from the object being read, no higher than the top of its scope; any other names an asset, which
 * is loaded, with an optional "#" part that continues the search inside a template.
 * `AssetsNamedBy` runs the same field reading with a collector in place of the resolver, to learn
 * which assets would be needed without loading them.
 */
#include "engine/assets/content_resolver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/scene/hierarchy.h"

namespace engine {
namespace {

/// The objects below `from`, or itself, that pass the test and are the fewest levels down.
template <class Test>
std::vector<SceneObject*> Shallowest(SceneObject& from, Test test) {
  // Goes down one whole level at a time and stops after the first level with a match, so that all
  // matches at that depth are returned and the caller can tell when there are several.
  std::vector<SceneObject*> found;
  for (std::vector level{&from}; found.empty() && !level.empty();) {
    for (SceneObject* object : std::exchange(level, {})) {
      // An object without a parent never matches, but its children are still searched.
      if (Hierarchy::ParentOf(*object) && test(*object)) found.push_back(object);
      for (const auto& child : object->OwnedChildren()) level.push_back(child.get());
    }
  }
  return found;
}

/// Resolves nothing, and notes the assets that references name and that are not loaded yet. An inline asset
/// is left to the reading of its field.
class AssetCollector final : public ReferenceResolver {
 public:
  Ref<Object> Resolve(std::string_view reference, const TypeInfo&, const Reader&) override {
    // Such a reference stays within its own file, so there is no asset to note.
    if (reference.starts_with('#')) return nullptr;
    const auto path = reference.substr(0, reference.find('#'));
    const auto& library = GetSystem<AssetLibrary>();
    if (library.Index().FindAsset(path) && !library.IsLoaded(path) && std::ranges::count(paths_, path) == 0)
      paths_.emplace_back(path);
    return nullptr;
  }

  Ref<Object> MakeInline(const TypeInfo&, const Reader&) override { return nullptr; }

  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace

Json ParseContent(const ContentFile& file) {
  try {
    return ParseJson(file.ReadBytes());
  } catch (const JsonError& error) {
    throw ContentError(fmt::format("{}: {}", file.name, error.what()));
  }
}

Ref<Object> ContentResolver::Resolve(std::string_view reference, const TypeInfo& wanted,
                                     const Reader& place) {
  if (!wanted.cast) place.Fail(fmt::format("nothing can refer to a {}", wanted.name));
  if (!reference.starts_with('#')) return ResolveAsset(reference, wanted, place);
  if (!self_)
    place.Fail(fmt::format("\"{}\" needs an object to start from, and this file has none", reference));
  return ResolveObject(reference.substr(1), wanted, place);
}

Ref<Object> ContentResolver::MakeInline(const TypeInfo& wanted, const Reader& place) {
  const auto named = place.Find("$type");
  // Without a "$type", the asset is of the type that the field asks for.
  const TypeInfo& type = named ? RequireType(named->Text(), place, &wanted) : wanted;
  // Read without a path, so it gets no entry in the library and cannot be loaded by name.
  Asset& asset = GetSystem<AssetLibrary>().ReadAsset(type, place);
  if (!wanted.cast(asset)) place.Fail(fmt::format("expected a {}, found a {}", wanted.name, type.name));
  return asset;
}

Ref<Object> ContentResolver::ResolveAsset(std::string_view reference, const TypeInfo& wanted,
                                          const Reader& place) {
  const auto hash = reference.find('#');
  // The asset is kept for the rest of the run, even if the file that refers to it is only held.
  const auto loaded = GetSystem<AssetLibrary>().Keep(reference.substr(0, hash));
  if (!loaded) place.Fail(fmt::format("there is no asset \"{}\"", reference.substr(0, hash)));
  if (const auto top = loaded.As<SceneObject>(); top && hash != std::string_view::npos) {
    // For "ui/window#Title" the search for "#Title" starts at the template's top object and cannot
    // leave the template. The scope has to outlive the `Resolve` call, which reads it.
    const ReferenceScope scope{top.Get()};
    return ContentResolver(scope, *top).Resolve(reference.substr(hash), wanted, place);
  }
  const auto selected = Ref<Object>::FromId(AssetLibrary::Select(loaded, wanted.cast));
  if (!selected) place.Fail(fmt::format("\"{}\" is not a {}", reference, wanted.name));
  return selected;
}

// "#Panel/Icon@2" means the second matching component on the object at "Panel/Icon", and without
// "@" the first is taken. "#@2" has an empty path and so looks on the starting object itself.
Ref<Object> ContentResolver::ResolveObject(std::string_view reference, const TypeInfo& wanted,
                                           const Reader& place) const {
  const auto at = reference.find('@');
  const auto number = at == std::string_view::npos ? 1 : ParseIntegerKey(reference.substr(at + 1), place);
  SceneObject* object = Locate(reference.substr(0, at), wanted, place);
  if (!object) place.Fail(fmt::format("\"#{}\" finds no {}", reference, wanted.name));
  // When the scene object itself is what is wanted, the number plays no part.
  if (wanted.cast(*object)) return *object;

  std::vector<ObjectId> components;
  object->CollectHere(wanted.cast, components);
  if (number < 1 || number > std::ssize(components)) {
    place.Fail(fmt::format("\"#{}\" is {}, which has no such {}", reference, object->LogName(), wanted.name));
  }
  return Ref<Object>::FromId(components[number - 1]);
}

// Ends every upward walk at the top of the scope, even if that object has a parent.
SceneObject* ContentResolver::Above(const SceneObject& object) const {
  return &object == scope_->top ? nullptr : Hierarchy::ParentOf(object);
}

// An object answers to its former names as well as its present one, so references written before a
// rename still find it.
bool ContentResolver::HasName(const SceneObject& object, std::string_view name) const {
  for (auto [former, end] = scope_->formerNames.equal_range(&object); former != end; ++former) {
    if (former->second == name) return true;
  }
  return object.Name() == name;
}

// Matches from the end: for "Panel/Icon" the object must be called "Icon" and the one above it
// "Panel". What lies above the first name does not matter.
bool ContentResolver::IsAt(const SceneObject& object, std::string_view path) const {
  const auto slash = path.rfind('/');
  if (!HasName(object, path.substr(slash + 1))) return false;
  return slash == std::string_view::npos || (Above(object) && IsAt(*Above(object), path.substr(0, slash)));
}

// Searches below the starting object first, then below each object above it in turn. A child
// "Icon" wins over a grandchild "Icon", but two at the same depth are an error, since neither is
// nearer.
template <class Test>
SceneObject* ContentResolver::Nearest(Test test, const Reader& place) const {
  for (SceneObject* from = self_; from; from = Above(*from)) {
    const auto found = Shallowest(*from, test);
    if (found.size() > 1)
      place.Fail(fmt::format("this could be {} or {}", found[0]->LogName(), found[1]->LogName()));
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

SceneObject* ContentResolver::Locate(std::string_view path, const TypeInfo& wanted,
                                     const Reader& place) const {
  if (path.empty()) return self_;
  // None at the top of the scope, or when the transform has no parent.
  if (path == "..") return self_->GetTransform().Parent() ? Above(*self_) : nullptr;
  if (path != "*") return Nearest([&](const SceneObject& object) { return IsAt(object, path); }, place);

  const auto hasWanted = [&](SceneObject& object) {
    return Object::WithId(AssetLibrary::Select(object, wanted.cast)) != nullptr;
  };
  // For "*", the object itself and those above it are tried first, nearest first. Only if none of
  // them has the wanted type does the search turn to the objects below and around, where two
  // equally near matches fail.
  for (SceneObject* object = self_; object; object = Above(*object)) {
    if (hasWanted(*object)) return object;
  }
  return Nearest(hasWanted, place);
}

// Each field is read into a scratch value that is then thrown away, so no object is changed. The
// paths come in the order in which they are first named, without repeats.
std::vector<std::string> AssetsNamedBy(const TypeInfo& type, const Json& fields) {
  AssetCollector collector;
  const Reader in(fields, {}, &collector);
  for (const auto& [member, value] : in.Members()) {
    // Members that begin with "$" and names that the type does not describe are passed over here.
    const ValueType* field = member.starts_with('$') ? nullptr : type.FieldType(member);
    if (!field) continue;
    const auto scratch = field->make();
    try {
      // References that were noted before a failure stay in the collector.
      field->read(value, scratch.get());
    } catch (const ContentError&) {
      // Reading the field for real reports this, at its place.
    }
  }
  return collector.Paths();
}

}  // namespace engine
