#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/assets/content_resolver.h"
#include "engine/scene/scene_object.h"

// These make objects from content, run none of their steps, and throw `ContentError`.
namespace engine {

/// Makes all objects and components first and fills the fields afterwards, so that references may point
/// forwards. Takes expanded JSON.
class ObjectBuilder {
 public:
  /// `file` starts each message.
  explicit ObjectBuilder(std::string file) : file_(std::move(file)) {}

  /// The object, its components and all below it.
  SceneObject& Create(const Json& json, SceneObject& parent);
  /// The object and its components; its "children" are left to the caller.
  SceneObject& CreateAlone(const Json& json, SceneObject& parent);

  /// The components made whose fields are not filled yet.
  std::size_t Unfilled() const { return unfilled_.size(); }
  /// As `AssetsNamedBy`, for the next component's fields.
  std::vector<std::string> AssetsWantedNext() const;
  /// Fills the next component's fields; searches for the objects they name go no higher than `top`.
  void FillNext(SceneObject& top);
  void FillFields(SceneObject& top);

 private:
  struct Pending {
    Component* component;
    std::string key;
    Json fields;
  };

  Reader ReaderAt(const Json& json, const SceneObject& parent, std::string_view name = {});
  void ReadMember(const std::string& member, const Reader& value, SceneObject& object);
  void AddComponent(const std::string& key, const Reader& in, SceneObject& object);

  std::string file_;
  ContentResolver assetsOnly_;
  ReferenceScope scope_;
  std::deque<Pending> unfilled_;
};

/// As `AssetsNamedBy`, for the components of an expanded object and of all below it.
std::vector<std::string> AssetsNamedByObject(const Json& json);

/// `top` is set before any field is read, because fields may lead back to this template.
void BuildTemplate(const std::string& path, SceneObject& holder, Ref<Object>& top);

/// One more object for a scene, from a text in the scene format.
SceneObject& BuildObject(std::string_view json, SceneObject& holder);

}  // namespace engine
