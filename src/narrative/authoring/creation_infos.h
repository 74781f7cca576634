#pragma once

#include "foundation/kvx/editor/asset_creation.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_data.h"

/// How the authors' tools make a scene.
class NSceneAssetCreationInfo final : public KVX_Framework::AssetCreationInfo {
 public:
  static void Describe(engine::Type<NSceneAssetCreationInfo>& type) {
    type.Base<AssetCreationInfo>().Field("sceneType", &NSceneAssetCreationInfo::sceneType);
  }

  NSceneType sceneType;
};

/// How they make an activity's template.
struct NActivityControllerAssetCreationInfo {
  static void Describe(engine::Type<NActivityControllerAssetCreationInfo>& type) {
    type.Field("controllerType", &NActivityControllerAssetCreationInfo::controllerType)
        .Field("controllerTemplate", &NActivityControllerAssetCreationInfo::controllerTemplate);
  }

  std::string controllerType;
  engine::Ref<engine::SceneObject> controllerTemplate;

  /// Null for a name that no class has.
  const engine::TypeInfo* ControllerType() const {
    return controllerType.empty() ? &engine::TypeOf<NActivityController>() : engine::FindType(controllerType);
  }
};
