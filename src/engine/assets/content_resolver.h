#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/content_index.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Throws `ContentError`.
Json ParseContent(const ContentFile& file);

/// The objects that the references in one scene or template can reach.
struct ReferenceScope {
  /// Searches go no higher than this.
  SceneObject* top = nullptr;
  /// The names that objects made from templates have in those templates' own files.
  std::multimap<const SceneObject*, std::string> formerNames;
};

/// Resolves references in the forms that docs/content.md lists.
class ContentResolver final : public ReferenceResolver {
 public:
  /// For a file without objects, whose references can only name assets.
  ContentResolver() = default;
  ContentResolver(const ReferenceScope& scope, SceneObject& self) : scope_(&scope), self_(&self) {}

  Ref<Object> Resolve(std::string_view reference, const TypeInfo& wanted, const Reader& place) override;
  Ref<Object> MakeInline(const TypeInfo& wanted, const Reader& place) override;

 private:
  Ref<Object> ResolveAsset(std::string_view reference, const TypeInfo& wanted, const Reader& place);
  Ref<Object> ResolveObject(std::string_view reference, const TypeInfo& wanted, const Reader& place) const;
  SceneObject* Locate(std::string_view path, const TypeInfo& wanted, const Reader& place) const;
  SceneObject* Above(const SceneObject& object) const;
  bool HasName(const SceneObject& object, std::string_view name) const;
  bool IsAt(const SceneObject& object, std::string_view path) const;
  template <class Test>
  SceneObject* Nearest(Test test, const Reader& place) const;

  const ReferenceScope* scope_ = nullptr;
  SceneObject* self_ = nullptr;
};

/// The assets, not loaded yet, that `fields` would name if they were read as the fields of `type`; each once,
/// in order. Nothing is resolved or loaded. A field that cannot be read names none: reading it for real says
/// why.
std::vector<std::string> AssetsNamedBy(const TypeInfo& type, const Json& fields);

}  // namespace engine
