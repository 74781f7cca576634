/*
 * Finds scenes in the build list by file name, and keeps a stored scene reference consistent.
 * Writing a reference first derives its name from the scene path; reading takes the fields as they
 * were stored.
 */
#include "pipkin/core/scene_utils.h"

#include <filesystem>

#include "engine/core/strings.h"
#include "engine/scene/scene_loader.h"

namespace Pipkin {
namespace {

std::string FileNameOf(const std::string& scenePath) { return std::filesystem::path(scenePath).filename(); }

}  // namespace

bool SceneUtils::DoesSceneExist(std::string_view name) {
  // The loop has no count to go by: the first empty path ends the search.
  for (int index = 0;; ++index) {
    const std::string path = engine::SceneLoader::NameAt(index);
    if (path.empty()) return false;
    if (engine::EqualsIgnoreCase(FileNameOf(path), name)) return true;
  }
}

void SceneObject::Describe(engine::Type<SceneObject>& type) {
  type.Field("scene", &SceneObject::scene)
      .Field("path", &SceneObject::path)
      .Field("name", &SceneObject::name);
}

void SceneObject::OnBeforeSerialize() {
  name = FileNameOf(scene);
  if (scene.empty()) path.clear();
}

}  // namespace Pipkin

void engine::Codec<Pipkin::SceneObject>::Read(const Reader& in, Pipkin::SceneObject& reference) {
  TypeOf<Pipkin::SceneObject>().ReadFields(in, &reference);
}

void engine::Codec<Pipkin::SceneObject>::Write(const Writer& out, Pipkin::SceneObject reference) {
  // The reference came by value, so this changes the copy that is written and leaves the caller's
  // alone.
  reference.OnBeforeSerialize();
  TypeOf<Pipkin::SceneObject>().WriteFields(out, &reference);
}
