#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The objects that were loaded from one file of content/scenes, and those made in it since.
class Scene final : public Object {
 public:
  Scene(std::string name, int buildIndex, bool active);

  const std::string& Name() const { return name_; }
  /// Its place in "BuildScenes", or -1.
  int BuildIndex() const { return buildIndex_; }
  std::vector<Ref<SceneObject>> TopObjects() const;

  /// The unseen object that holds the top objects; for the engine's own use.
  SceneObject& Holder() const { return *holder_; }

 private:
  std::string name_;
  int buildIndex_;
  std::unique_ptr<SceneObject> holder_;
};

enum class LoadMode { Single, Additive };

class SceneLoad final : public AsyncOperation {
 public:
  static constexpr float kReady = 0.9F;

  /// While this is false, the load stays at exactly `kReady`, and later loads wait behind it.
  bool allowActivation = true;

  float Progress() const { return IsDone() ? 1 : kReady * builtPart_; }

 private:
  friend class SceneLoader;

  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  std::unique_ptr<Scene> built_;
  /// Of the building of `built_`, from 0 to 1.
  float builtPart_ = 0;
};

/// The loaded scenes, in the order they were loaded.
class Scenes {
 public:
  /// Builds the scene from the next frame on, a few milliseconds of each frame while time is real and whole
  /// in one frame while it is simulated, and activates it in the frame after. For an unknown scene it logs
  /// an error and gives null.
  static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  static std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Single);
  /// Destroys the scene's objects in the next frame. The only loaded scene is refused, with an error and
  /// null.
  static std::shared_ptr<AsyncOperation> Unload(Ref<Scene> scene);
  /// Moves all objects of `source` to the end of `destination`, and drops `source`.
  static void Merge(Ref<Scene> source, Ref<Scene> destination);

  static int Count();
  /// None for an index out of range.
  static Ref<Scene> At(int index);
  static Ref<Scene> Named(std::string_view name);

  /// Where new objects without a parent go.
  static Ref<Scene> Active();
  static void SetActive(Ref<Scene> scene);

  /// Raised after a new scene's create and enable steps, before its start steps.
  static Event<Scene&, LoadMode>& Loaded();
  /// Raised when a scene is gone: unloaded, replaced by a single load, or merged into another.
  static Event<>& Unloaded();
};

}  // namespace engine
