/*
 * Rewrites an object's JSON until no template is left to look up. `Expand` expands the object's
 * own children, fetches its template, applies the overrides and lays the object's own members on
 * top; `Template` expands a template's file through `Expand` in turn, so the two recurse through
 * nested templates. Once expanded, a template is kept as CBOR for later requests. The `place`
 * passed along grows with the depth and serves to say where a fault is.
 */
#include "engine/assets/template_expander.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_resolver.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& place, std::string_view problem) {
  // Drops the trailing separators of a place, so "a: Door/" is reported as "a: Door".
  throw ContentError(fmt::format("{}: {}", place.substr(0, place.find_last_not_of("/: ") + 1), problem));
}

/// Removes a member and gives it, or null when there is none.
Json Take(Json& object, const char* member) {
  if (!object.is_object() || !object.contains(member)) return nullptr;
  Json taken = std::move(object[member]);
  object.erase(member);
  return taken;
}

std::string NameOf(const Json& object) {
  const auto name = object.find("name");
  return name != object.end() && name->is_string() ? name->get<std::string>() : std::string();
}

/// Renames a member where it stands, since the order of components matters.
void Rename(Json& object, const Json& from, const std::string& to, const std::string& place) {
  if (!from.is_string() || !object.contains(from)) Fail(place, "there is no " + from.dump() + " to replace");
  const auto& old = from.get_ref<const std::string&>();
  Json renamed = Json::object();
  for (auto& [name, value] : object.items()) renamed[name == old ? to : name] = std::move(value);
  object = std::move(renamed);
}

/// Lays an expanded `patch` over `object`.
void Overlay(Json& object, Json patch, const std::string& place) {
  // Children are added to those already there; left in the patch, their list would replace the old
  // one.
  for (Json& child : Take(patch, "children")) object["children"].push_back(std::move(child));
  for (auto& [name, value] : patch.items()) {
    // Taken out of the value, so "$replaces" does not end up among the component's fields.
    if (const Json replaced = Take(value, "$replaces"); !replaced.is_null())
      Rename(object, replaced, name, place);
  }
  // A merge patch joins nested objects, replaces lists whole and removes a member whose new value
  // is null.
  object.merge_patch(patch);
}

/// Those that have the name and are the fewest levels below `object`.
std::vector<Json*> ShallowestNamed(Json& object, std::string_view name) {
  std::vector<Json*> found;
  // Goes down level by level and stops at the first level with a match, so a deeper object of the
  // same name is no conflict.
  for (std::vector level{&object}; found.empty() && !level.empty();) {
    for (Json* parent : std::exchange(level, {})) {
      if (!parent->contains("children")) continue;
      for (Json& child : (*parent)["children"]) (NameOf(child) == name ? found : level).push_back(&child);
    }
  }
  return found;
}

Json& Descendant(Json& object, std::string_view path, const std::string& place) {
  const auto slash = path.find('/');
  const auto name = path.substr(0, slash);
  const auto found = ShallowestNamed(object, name);
  if (found.size() != 1)
    Fail(place, fmt::format("overrides: {} objects are named \"{}\"", found.size(), name));
  return slash == std::string_view::npos ? *found.front()
                                         : Descendant(*found.front(), path.substr(slash + 1), place);
}

void CollectTemplates(const Json& object, std::vector<std::string>& paths) {
  if (!object.is_object()) return;
  if (const auto path = object.find("template"); path != object.end() && path->is_string())
    paths.push_back(path->get<std::string>());
  const auto collectChildren = [&](const Json& parent) {
    const auto children = parent.find("children");
    if (children == parent.end() || !children->is_array()) return;
    for (const Json& child : *children) CollectTemplates(child, paths);
  };
  collectChildren(object);
  const auto overrides = object.find("overrides");
  if (overrides == object.end() || !overrides->is_object()) return;
  // A patch's own "template" is not collected, because overrides expand only the children in a
  // patch.
  for (const Json& patch : *overrides) {
    if (patch.is_object()) collectChildren(patch);
  }
}

}  // namespace

Json TemplateExpander::Expand(Json object, const std::string& place) {
  if (!object.is_object()) Fail(place, fmt::format("expected an object, found {}", object.type_name()));
  const std::string here = place + NameOf(object) + "/";
  const Json path = Take(object, "template");
  Json overrides = Take(object, "overrides");
  ExpandChildren(object, here);
  if (path.is_null() && overrides.is_null()) return object;
  if (!path.is_string()) Fail(here, "expected the path of a template in \"template\"");

  Json expanded = Template(path.get<std::string>(), here);
  // Recorded before the object's own name is laid over it.
  const Json formerName = expanded["name"];
  expanded[kFormerNames].push_back(formerName);
  // Overrides come first, so the names in their paths are not matched against the object's own
  // children, which `Overlay` adds afterwards.
  ApplyOverrides(expanded, std::move(overrides), here);
  Overlay(expanded, std::move(object), here);
  return expanded;
}

TemplateExpander::Parted TemplateExpander::ExpandParted(Json object, const std::string& place) {
  if (!object.is_object()) Fail(place, fmt::format("expected an object, found {}", object.type_name()));
  Parted parted{.childPlace = place + NameOf(object) + "/"};
  // Taken out before `Expand`, which would otherwise expand them all now; they are handed back
  // unexpanded, with `childPlace` for expanding them later.
  if (Json children = Take(object, "children"); !children.is_null()) {
    if (!children.is_array()) Fail(parted.childPlace, "expected a list in \"children\"");
    for (Json& child : children) parted.ownChildren.push_back(std::move(child));
  }
  parted.object = Expand(std::move(object), place);
  return parted;
}

Json TemplateExpander::Template(const std::string& path, const std::string& place) {
  const ContentFile* file = index_.FindAsset(path);
  if (!file || file->kind != "templates") Fail(place, fmt::format("there is no template \"{}\"", path));
  // An empty entry means that the template is being expanded: if "a" holds "b" and "b" holds "a",
  // the second request for "a" finds it and fails instead of recursing forever.
  const auto [entry, isNew] = templates_.try_emplace(path);
  if (!isNew && entry->second.empty()) Fail(place, fmt::format("the template \"{}\" contains itself", path));
  // Decoded anew for each caller, who may change the result.
  if (!isNew) return Json::from_cbor(entry->second);

  try {
    Json object = ParseContent(*file);
    // `emplace` leaves a written name alone; without one, "props/crate" is named "crate".
    if (object.is_object()) object.emplace("name", path.substr(path.rfind('/') + 1));
    Json expanded = Expand(std::move(object), file->name + ": ");
    entry->second = Json::to_cbor(expanded);
    return expanded;
  } catch (...) {
    // Without this, the next request would find the empty entry and report the template as
    // containing itself, hiding the real fault.
    templates_.erase(entry);
    throw;
  }
}

std::vector<std::string> TemplateExpander::Unexpanded(const Json& object) const {
  std::vector<std::string> named;
  CollectTemplates(object, named);
  std::vector<std::string> unexpanded;
  for (std::string& path : named) {
    const ContentFile* file = index_.FindAsset(path);
    if (!file || file->kind != "templates" || templates_.contains(path)) continue;
    if (std::ranges::count(unexpanded, path) == 0) unexpanded.push_back(std::move(path));
  }
  return unexpanded;
}

std::vector<std::string> TemplateExpander::UnexpandedIn(const std::string& path) const {
  const ContentFile* file = index_.FindAsset(path);
  if (!file || file->kind != "templates") return {};
  try {
    return Unexpanded(ParseContent(*file));
  } catch (const ContentError&) {
    return {};
  }
}

void TemplateExpander::ExpandChildren(Json& object, const std::string& place) {
  if (!object.contains("children")) return;
  if (!object["children"].is_array()) Fail(place, "expected a list in \"children\"");
  for (Json& child : object["children"]) child = Expand(std::move(child), place);
}

void TemplateExpander::ApplyOverrides(Json& object, Json overrides, const std::string& place) {
  // Without overrides this is null, and the loop does not run.
  for (auto& [path, patch] : overrides.items()) {
    if (!overrides.is_object() || !patch.is_object())
      Fail(place, "expected objects by name in \"overrides\"");
    const std::string there = place + path + "/";
    // `Overlay` merges the patch as it is, so templates used by its children must be expanded by
    // now.
    ExpandChildren(patch, there);
    Overlay(Descendant(object, path, place), std::move(patch), there);
  }
}

}  // namespace engine
