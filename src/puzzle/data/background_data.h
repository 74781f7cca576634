#pragma once

#include "engine/scene/scene_object.h"

namespace Pipkin {

/// What lies behind the board. A record without a template stands for none.
struct BackgroundData {
  static void Describe(engine::Type<BackgroundData>& type) {
    type.Field("backgroundTemplate", &BackgroundData::backgroundTemplate)
        .Field("availableFromLevel", &BackgroundData::availableFromLevel)
        .Field("collectionId", &BackgroundData::collectionId);
  }

  engine::Ref<engine::SceneObject> backgroundTemplate;
  /// Counted from 1.
  int availableFromLevel = 0;
  int collectionId = 0;
};

}  // namespace Pipkin
