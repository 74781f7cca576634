#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"

namespace engine {

class SceneBuild;

/// The asset "BuildScenes": the scenes that have a build index.
class SceneList final : public Asset {
 public:
  static void Describe(Type<SceneList>& type);

  std::vector<std::string> scenes;
};

/// Owns the loaded scenes and works through the loads, one at a time. Game code uses `Scenes`.
class SceneLoader final : public System {
 public:
  SceneLoader();
  ~SceneLoader() override;

  /// Empty for an index that no scene has.
  static std::string NameAt(int buildIndex);
  /// The scene with all its objects, none of them active yet. Throws `ContentError`.
  static std::unique_ptr<Scene> Build(const std::string& name);
  void Activate(std::unique_ptr<Scene> built, LoadMode mode);
  void DestroyAllObjects();

  /// Where an object with that parent belongs.
  SceneObject& HomeFor(Ref<Transform> parent) const;
  SceneObject& Survivors() const { return survivors_.Holder(); }
  /// Those of the loaded scenes, then that of the survivors.
  std::vector<SceneObject*> Holders() const;
  Ref<Scene> SceneHeldBy(const SceneObject& holder) const;

 private:
  friend class Scenes;
  class Unloading;

  void BeginFrame() override;
  void AdvanceLoad();
  /// Builds more of the load at the front.
  void BuildSome(SceneLoad& load);
  std::shared_ptr<SceneLoad> BeginLoad(std::string_view name, LoadMode mode);
  std::shared_ptr<AsyncOperation> BeginUnload(Scene& scene);
  void Unload(Ref<Scene> scene);
  /// Forgets the scene, destroying the objects that it still holds.
  void Drop(Ref<Scene> scene);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene survivors_;
  Ref<Scene> active_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;
  /// Of the load at the front, while it is being built.
  std::unique_ptr<SceneBuild> building_;
  std::vector<std::shared_ptr<Unloading>> unloads_;
  Event<Scene&, LoadMode> loaded_;
  Event<> unloaded_;
};

}  // namespace engine
