#include "engine/engine.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/asset_streamer.h"
#include "engine/engine_types.h"
#include "engine/scene/scene_loader.h"

namespace engine {

// Within each phase of a frame, the systems run in this order.
Engine::Engine(const std::vector<std::filesystem::path>& contentRoots) {
  RegisterEngineTypes();
  AddSystem<AssetLibrary>(contentRoots);
  AddSystem<AssetStreamer>();
}

void Engine::Start(const std::string& scene) {
  const std::string name = scene.empty() ? SceneLoader::NameAt(0) : scene;
  if (name.empty()) throw ContentError("config/BuildScenes.json: expected a list of at least one scene");
  beforeFirstScene.Invoke();
  GetSystem<SceneLoader>().Activate(SceneLoader::Build(name), LoadMode::Single);
  afterFirstScene.Invoke();
}

}  // namespace engine
