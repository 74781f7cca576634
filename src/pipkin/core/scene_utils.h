#pragma once

#include <string>
#include <string_view>

#include "engine/types/type.h"

namespace Pipkin {

namespace SceneUtils {

/// Whether the build list has a scene of that file name, in any case.
bool DoesSceneExist(std::string_view name);

}  // namespace SceneUtils

/// A stored reference to a scene.
struct SceneObject {
  static void Describe(engine::Type<SceneObject>& type);

  /// The scene's asset path; empty for none.
  std::string scene;
  std::string path;
  std::string name;

  /// Makes `name` follow `scene`. Without a scene it empties `path` too.
  void OnBeforeSerialize();
};

}  // namespace Pipkin

template <>
struct engine::Codec<Pipkin::SceneObject> : PlainCodec<Pipkin::SceneObject> {
  static void Read(const Reader& in, Pipkin::SceneObject& reference);
  static void Write(const Writer& out, Pipkin::SceneObject reference);
};
