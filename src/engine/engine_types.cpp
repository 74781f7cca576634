#include "engine/engine_types.h"

#include "engine/assets/asset.h"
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
}

}  // namespace engine
