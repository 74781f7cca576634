/*
 * Assembles a running world out of its systems, starts the first scene, and turns the player's
 * leaving and returning into focus and pause changes. The constructor registers types and seeds
 * the random numbers before it adds any system, and later systems are wired to earlier ones.
 * `Start` comes after construction, which leaves the caller time to subscribe to the two scene
 * events.
 */
#include "engine/engine.h"

#include "engine/animation/machines/animator_system.h"
#include "engine/animation/tweens/tween_system.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_streamer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/host/host.h"
#include "engine/input/input_system.h"
#include "engine/net/web_system.h"
#include "engine/preferences/preference_system.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/timers/timer_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Within each phase of a frame, the systems run in this order.
Engine::Engine(Host& host, const std::vector<std::filesystem::path>& contentRoots) {
  RegisterEngineTypes();
  Random::Seed(host.Seed());
  AddSystem<RenderSystem>(host.GetDisplay());  // First, so that input finds the screen fitted.
  AddSystem<PreferenceSystem>();
  AddSystem<InputSystem>();
  AddSystem<TimerSystem>();
  AddSystem<WebSystem>();
  std::vector<ContentFile> shaders;
  // The library has to be added before this loop, which uses its index to find the shaders that
  // the renderer is to warm.
  for (const auto& [path, file] : AddSystem<AssetLibrary>(contentRoots).Index().AssetFiles()) {
    if (file.location.extension() == ".glsl") shaders.push_back(file);
  }
  GetSystem<RenderSystem>().WarmShaders(std::move(shaders));
  auto& rendering = GetSystem<RenderSystem>();
  rendering.SetPaintsChangesOnly(host.GetSettings().Flag("display.paintChangesOnly", true));
  // Both callbacks keep references to the renderer and the host, and may be called long after this
  // constructor has returned.
  AddSystem<AssetStreamer>(AssetStreamer::ArtWatch{.started = [&rendering] { return rendering.Warmed(); },
                                                   .isMakingAfter =
                                                       [&rendering, &host](std::uint64_t count) {
                                                         // Under simulated time the answer is always no,
                                                         // whatever the renderer is doing, so warming cannot
                                                         // alter a repeatable run.
                                                         return host.RunsInRealTime() &&
                                                                rendering.IsWarmingAfter(count);
                                                       }});
  AddSystem<AudioSystem>(host.Audio());
  AddSystem<TweenSystem>();
  AddSystem<AnimatorSystem>();
  AddSystem<VirtualCameraSystem>();
  AddSystem<UiSystem>();
}

void Engine::Start(const std::string& scene) {
  const std::string name = scene.empty() ? SceneLoader::NameAt(0) : scene;
  // Thrown before either event is invoked, so subscribers never hear of a start that has no scene.
  if (name.empty()) throw ContentError("config/BuildScenes.json: expected a list of at least one scene");
  beforeFirstScene.Invoke();
  GetSystem<SceneLoader>().Activate(SceneLoader::Build(name), LoadMode::Single);
  afterFirstScene.Invoke();
}

void Engine::SetInBackground(bool inBackground) {
  if (inBackground) {
    // Leaving posts the lost input, drops the focus and then pauses. Coming back undoes the last
    // two in reverse, so the focus returns to a game that already runs.
    Input::Post(InputLost{});
    SetFocused(false);
    SetPaused(true);
  } else {
    SetPaused(false);
    SetFocused(true);
  }
}

void Engine::Close() {
  SetFocused(false);
  Quit();
}

}  // namespace engine
