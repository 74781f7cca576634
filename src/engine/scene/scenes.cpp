/*
 * Gives static access to the scene list that the `SceneLoader` system holds: counting, lookup and
 * the active scene read its state directly, while loading and unloading are handed to it. A scene
 * owns one holder object, and its top objects are that holder's children, so merging two scenes
 * comes down to moving children from one holder to the other.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

SceneLoader& Loader() { return GetSystem<SceneLoader>(); }

}  // namespace

// The holder takes its name from `name_`, since the parameter has been moved from by then. This
// needs `name_` to stay declared before `holder_`.
Scene::Scene(std::string name, int buildIndex, bool active)
    : name_(std::move(name)), buildIndex_(buildIndex), holder_(Hierarchy::NewObject(name_, false, active)) {
  Hierarchy::Refresh(*holder_);
}

std::vector<Ref<SceneObject>> Scene::TopObjects() const {
  std::vector<Ref<SceneObject>> objects;
  for (const auto& object : holder_->OwnedChildren()) objects.emplace_back(*object);
  return objects;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
  return Loader().BeginLoad(name, mode);
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex, LoadMode mode) {
  // An index without a name becomes text such as "at build index 7", which then takes the same
  // path as an unknown name.
  const std::string name = SceneLoader::NameAt(buildIndex);
  return Load(name.empty() ? fmt::format("at build index {}", buildIndex) : name, mode);
}

std::shared_ptr<AsyncOperation> Scenes::Unload(Ref<Scene> scene) {
  if (scene && Count() > 1) return Loader().BeginUnload(*scene);
  LogError(scene ? "The only loaded scene cannot be unloaded" : "The scene to unload is not loaded");
  return nullptr;
}

void Scenes::Merge(Ref<Scene> source, Ref<Scene> destination) {
  if (!source || !destination || source == destination) return LogError("Merging needs two loaded scenes");
  // `TopObjects` returns a copy, so moving the children away does not disturb the walk.
  for (const auto object : source->TopObjects()) Hierarchy::Move(*object, destination->Holder());
  // Handed over before the unload, so that the active scene is not the one being dropped.
  if (Active() == source) SetActive(destination);
  Loader().Unload(source);
}

int Scenes::Count() { return static_cast<int>(Loader().scenes_.size()); }

Ref<Scene> Scenes::At(int index) {
  return index >= 0 && index < Count() ? Loader().scenes_[index].get() : nullptr;
}

Ref<Scene> Scenes::Named(std::string_view name) {
  for (const auto& scene : Loader().scenes_) {
    if (scene->Name() == name) return *scene;
  }
  return nullptr;
}

Ref<Scene> Scenes::Active() { return Loader().active_; }

void Scenes::SetActive(Ref<Scene> scene) { Loader().active_ = *scene; }

Event<Scene&, LoadMode>& Scenes::Loaded() { return Loader().loaded_; }

Event<>& Scenes::Unloaded() { return Loader().unloaded_; }

}  // namespace engine
