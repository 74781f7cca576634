#include "engine/engine_types.h"

#include "engine/assets/asset.h"
#include "engine/input/input_action.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_loader.h"

namespace engine {

void RegisterEngineTypes() {
  Register<Object>();
  Register<SceneObject>();
  Register<Component>();
  Register<Transform>();
  Register<RectTransform>();
  Register<Asset>();
  Register<TextAsset>();
  Register<SceneList>();
  Register<InputAction>();
  Register<InputActions>();
}

}  // namespace engine
