/*
 * Loads, activates and unloads scenes, with the work spread over frames. Requests join two queues,
 * which BeginFrame serves: first the unloads, then one stage of the front load, which is either a
 * slice of building or the activation. A scene is built under an inactive holder object, and
 * activating that holder starts its objects. The active scene is the home of new objects without a
 * parent; if there is none, they go to the survivors.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/scene_build.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// How much of a frame goes to building a scene, besides the piece under way, while time is real.
constexpr auto kBuildingPerFrame = std::chrono::milliseconds(3);

std::vector<std::string> BuildScenes() {
  const auto list = Assets::Load<SceneList>("BuildScenes");
  return list ? list->scenes : std::vector<std::string>{};
}

const ContentFile* FindSceneFile(std::string_view name) {
  const auto& files = GetSystem<AssetLibrary>().Index().SceneFiles();
  const auto found = files.find(name);
  return found == files.end() ? nullptr : &found->second;
}

std::unique_ptr<Scene> NewScene(const std::string& name) {
  const auto names = BuildScenes();
  const auto listed = std::ranges::find(names, name);
  // A scene can have a file without being listed. It still loads, with the index -1.
  const int buildIndex = listed == names.end() ? -1 : static_cast<int>(listed - names.begin());
  return std::make_unique<Scene>(name, buildIndex, false);
}

const ContentFile& RequireSceneFile(const std::string& name) {
  const ContentFile* file = FindSceneFile(name);
  if (!file) throw ContentError(fmt::format("scenes/{}.json: there is no such scene", name));
  return *file;
}

}  // namespace

class SceneLoader::Unloading final : public AsyncOperation {
 public:
  using AsyncOperation::Finish;
  // A Ref, because the scene may be gone by the time the next frame begins.
  Ref<Scene> scene;
};

void SceneList::Describe(Type<SceneList>& type) { type.Field("scenes", &SceneList::scenes); }

SceneLoader::SceneLoader() : survivors_("Survivors", -1, true) {}

SceneLoader::~SceneLoader() = default;

std::string SceneLoader::NameAt(int buildIndex) {
  const auto names = BuildScenes();
  return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[buildIndex] : std::string();
}

std::unique_ptr<Scene> SceneLoader::Build(const std::string& name) {
  const ContentFile& file = RequireSceneFile(name);
  auto scene = NewScene(name);
  // A deadline that never comes makes the build finish in this one call.
  SceneBuild(file, scene->Holder()).Advance(SceneBuild::Clock::time_point::max());
  return scene;
}

void SceneLoader::Activate(std::unique_ptr<Scene> built, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (!scenes_.empty()) Unload(*scenes_.front());
    Time::MarkSceneLoad();
  }
  const Ref<Scene> scene = *scenes_.emplace_back(std::move(built));
  // After a single load the old scenes are gone and the new one becomes active. An additive load
  // leaves an active scene as it is.
  if (!active_) active_ = scene;
  scene->Holder().SetActive(true);
  // Activating the holder runs game code, which may have unloaded the scene already, so the Ref is
  // checked before it is followed.
  if (scene) loaded_.Invoke(*scene, mode);
}

void SceneLoader::DestroyAllObjects() {
  // The build works on the holder of a scene that the front load owns, so it goes before that
  // scene does.
  building_.reset();
  for (const auto& load : std::exchange(loads_, {})) load->built_.reset();
  for (std::size_t i = 0; i < scenes_.size(); ++i) Hierarchy::Clear(scenes_[i]->Holder());
  Hierarchy::Clear(Survivors());
}

SceneObject& SceneLoader::HomeFor(Ref<Transform> parent) const {
  if (parent) return parent->GetObject();
  return active_ ? active_->Holder() : Survivors();
}

std::vector<SceneObject*> SceneLoader::Holders() const {
  std::vector<SceneObject*> holders;
  for (const auto& scene : scenes_) holders.push_back(&scene->Holder());
  holders.push_back(&Survivors());
  return holders;
}

Ref<Scene> SceneLoader::SceneHeldBy(const SceneObject& holder) const {
  for (const auto& scene : scenes_) {
    if (&scene->Holder() == &holder) return *scene;
  }
  return nullptr;
}

void SceneLoader::BeginFrame() {
  // The list is emptied first, so that an unload requested by code that runs here waits for the
  // next frame and does not change the list under the loop.
  for (const auto& unloading : std::exchange(unloads_, {})) {
    if (unloading->scene) Unload(unloading->scene);
    // Finishes even if the scene was already gone, or whoever waits for it would wait forever.
    unloading->Finish();
  }
  if (!loads_.empty()) AdvanceLoad();
}

void SceneLoader::AdvanceLoad() {
  // The load leaves the queue first, so that one with a bad file is not tried again in every frame.
  const auto load = loads_.front();
  loads_.pop_front();
  // A scene whose last piece was built in this frame is activated in the next one at the earliest.
  // While activation is not allowed, the load goes back to the front and holds up those behind it.
  if (load->builtPart_ == 1 && load->allowActivation) {
    Activate(std::move(load->built_), load->mode_);
    return load->Finish();
  }
  if (load->builtPart_ < 1) BuildSome(*load);
  // Not reached when BuildSome throws, which is how a failed load stays out of the queue.
  loads_.push_front(load);
}

void SceneLoader::BuildSome(SceneLoad& load) {
  if (!building_) {
    const ContentFile& file = RequireSceneFile(load.name_);
    load.built_ = NewScene(load.name_);
    building_ = std::make_unique<SceneBuild>(file, load.built_->Holder());
  }
  // In real time, a build begun at 100 ms takes on no more pieces after 103 ms. Otherwise the
  // whole scene is built in one frame, however long that takes.
  const auto deadline = Host::Current().RunsInRealTime() ? SceneBuild::Clock::now() + kBuildingPerFrame
                                                         : SceneBuild::Clock::time_point::max();
  try {
    const bool built = building_->Advance(deadline);
    // Exactly 1 means built, and AdvanceLoad tests for it. A build that reports 1.0 with work left
    // is therefore shown as 0.99.
    load.builtPart_ = built ? 1 : std::min(building_->Progress(), 0.99F);
    if (built) building_.reset();
  } catch (...) {
    // A build left here would be taken up by the next load in the queue as its own.
    building_.reset();
    load.built_.reset();
    throw;
  }
}

std::shared_ptr<SceneLoad> SceneLoader::BeginLoad(std::string_view name, LoadMode mode) {
  if (!FindSceneFile(name)) {
    LogError("There is no scene \"{}\" to load", name);
    return nullptr;
  }
  const auto& load = loads_.emplace_back(std::make_shared<SceneLoad>());
  load->name_ = name;
  load->mode_ = mode;
  return load;
}

std::shared_ptr<AsyncOperation> SceneLoader::BeginUnload(Scene& scene) {
  const auto& unloading = unloads_.emplace_back(std::make_shared<Unloading>());
  unloading->scene = scene;
  return unloading;
}

void SceneLoader::Unload(Ref<Scene> scene) {
  Drop(scene);
  unloaded_.Invoke();
}

void SceneLoader::Drop(Ref<Scene> scene) {
  Hierarchy::Clear(scene->Holder());
  std::erase_if(scenes_, [scene](const auto& loaded) { return scene == loaded.get(); });
  // If the dropped scene was the active one, the Ref is now empty and the scene loaded longest ago
  // takes over.
  if (!active_ && !scenes_.empty()) active_ = *scenes_.front();
}

}  // namespace engine
