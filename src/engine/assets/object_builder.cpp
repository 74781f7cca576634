/*
 * Turns expanded JSON into scene objects in two passes. Creating an object attaches its components
 * at once but queues their fields in `unfilled_`; filling then takes that queue from the front, by
 * which time the objects that fields refer to exist. The names that objects had in their templates
 * are gathered in the scope during the first pass and handed to the resolver in the second. The
 * free functions at the end run both passes for one template or one text.
 */
#include "engine/assets/object_builder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/pose_reader.h"
#include "engine/assets/template_expander.h"
#include "engine/core/errors.h"
#include "engine/scene/hierarchy.h"

namespace engine {
namespace {

bool IsComponent(std::string_view member) { return !member.empty() && member[0] >= 'A' && member[0] <= 'Z'; }

template <class V>
V ReadOr(const Reader& in, std::string_view member, V fallback) {
  const auto found = in.Find(member);
  return found ? Read<V>(*found) : fallback;
}

TemplateExpander& Expander() { return GetSystem<AssetLibrary>().Expander(); }

}  // namespace

SceneObject& ObjectBuilder::Create(const Json& json, SceneObject& parent) {
  SceneObject& object = CreateAlone(json, parent);
  if (const auto children = json.find("children"); children != json.end()) {
    for (const Json& child : *children) Create(child, object);
  }
  return object;
}

SceneObject& ObjectBuilder::CreateAlone(const Json& json, SceneObject& parent) {
  // The name is read first, through a reader without one, so that messages about the other members
  // can include it.
  const auto name = ReadOr<std::string>(ReaderAt(json, parent), "name", "Object");
  const Reader in = ReaderAt(json, parent, name);
  SceneObject& object = Hierarchy::Adopt(
      parent, Hierarchy::NewObject(name, WantsRect(in, parent.GetTransform()), ReadOr(in, "active", true)));
  object.tag = ReadOr<std::string>(in, "tag", "");
  object.layer = ReadOr(in, "layer", parent.layer);
  ReadPose(in, object.GetTransform());
  for (const auto& [member, value] : in.Members()) ReadMember(member, value, object);
  return object;
}

// At least one component must be unfilled, here and in `FillNext`: the front of an empty queue
// does not exist.
std::vector<std::string> ObjectBuilder::AssetsWantedNext() const {
  const auto& [component, key, fields] = unfilled_.front();
  return AssetsNamedBy(RequireType(typeid(*component)), fields);
}

void ObjectBuilder::FillNext(SceneObject& top) {
  scope_.top = &top;
  const auto& [component, key, fields] = unfilled_.front();
  SceneObject& object = component->GetObject();
  ContentResolver resolver(scope_, object);
  const Reader in(fields, fmt::format("{}: {}: {}", file_, object.LogName(), key), &resolver);
  // The entry is removed only after this, since `key` and `fields` refer into it; a throw leaves
  // it at the front. The cast to `void*` gives the start of the whole component, whatever its
  // class.
  RequireType(typeid(*component)).ReadFields(in, dynamic_cast<void*>(component));
  unfilled_.pop_front();
}

void ObjectBuilder::FillFields(SceneObject& top) {
  while (!unfilled_.empty()) FillNext(top);
}

Reader ObjectBuilder::ReaderAt(const Json& json, const SceneObject& parent, std::string_view name) {
  // A parent without a parent of its own is left out of the path.
  const std::string above = Hierarchy::ParentOf(parent) ? parent.LogName() + "/" : "";
  return Reader(json, fmt::format("{}: {}{}: ", file_, above, name), &assetsOnly_);
}

void ObjectBuilder::ReadMember(const std::string& member, const Reader& value, SceneObject& object) {
  static constexpr std::string_view kPlainMembers[] = {"name", "active",   "tag",      "layer", "note",
                                                       "rect", "position", "rotation", "scale", "children"};
  if (IsComponent(member)) {
    AddComponent(member, value, object);
  } else if (member == TemplateExpander::kFormerNames) {
    for (const Reader& name : value.Items()) scope_.formerNames.emplace(&object, name.Text());
  } else if (std::ranges::count(kPlainMembers, member) == 0) {
    value.Fail("an object has no such member, and a component's name starts with a capital");
  }
}

void ObjectBuilder::AddComponent(const std::string& key, const Reader& in, SceneObject& object) {
  // Whatever follows a '#' only keeps keys apart: "Door#2" and "Door" both add a `Door`.
  const auto type = std::string_view(key).substr(0, key.find('#'));
  auto made = RequireType(type, in, &TypeOf<Component>()).New<Component>();
  if (!made || dynamic_cast<Transform*>(made.get())) in.Fail("this is not a component that can be added");
  Component& component = Hierarchy::Attach(object, std::move(made), ReadOr(in, "enabled", true));
  unfilled_.push_back({&component, key, in.Raw()});
  // Already handed to `Attach`, so it must not be read again as one of the component's fields.
  unfilled_.back().fields.erase("enabled");
}

std::vector<std::string> AssetsNamedByObject(const Json& json) {
  std::vector<std::string> paths;
  for (const auto& [member, value] : json.items()) {
    const TypeInfo* type = IsComponent(member) ? FindType(member.substr(0, member.find('#'))) : nullptr;
    std::vector<std::string> more;
    if (type) more = AssetsNamedBy(*type, value);
    if (member == "children" && value.is_array()) {
      for (const Json& child : value) std::ranges::move(AssetsNamedByObject(child), std::back_inserter(more));
    }
    // Paths found under several members or children are kept once, at their first place.
    for (std::string& path : more) {
      if (std::ranges::count(paths, path) == 0) paths.push_back(std::move(path));
    }
  }
  return paths;
}

void BuildTemplate(const std::string& path, SceneObject& holder, Ref<Object>& top) {
  ObjectBuilder builder(fmt::format("templates/{}.json", path));
  SceneObject& object = builder.Create(Expander().Template(path, path), holder);
  top = object;
  builder.FillFields(object);
}

SceneObject& BuildObject(std::string_view json, SceneObject& holder) {
  ObjectBuilder builder("text");
  SceneObject& object = builder.Create(Expander().Expand(ParseJson(json), "text: "), holder);
  // Fields may refer to objects anywhere below the holder here, whereas `BuildTemplate` stops the
  // search at the template's own top object.
  builder.FillFields(holder);
  return object;
}

}  // namespace engine
