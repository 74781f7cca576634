#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class RigidBody;
}

namespace Pipkin {

/// Swaps a solid object for its pieces, and throws them apart.
class FracturedExplosion {
 public:
  static void Describe(engine::Type<FracturedExplosion>& type);

  engine::Ref<engine::SceneObject> solidObject;
  /// Its children are the pieces, each with a `RigidBody`.
  engine::Ref<engine::SceneObject> fracturedObject;
  float force = 500;
  float scaleDuration = 0.3F;
  float scaleDelay = 0.3F;
  Ease::Type scaleEasing = Ease::Type::QuadOut;

  void Init();
  // Nothing happens again until `Restore`.
  void Explode(SimpleCallback onExploded = {});
  void Explode(engine::Vec3 epicenterPosition, SimpleCallback onExploded = {});
  void Restore();

 private:
  struct FractureData {
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::RigidBody> rb;
    engine::Vec3 localPos;
    engine::Vec3 localRot;
    TweenCasePtr shrinking;
  };

  void SetExploded(bool exploded);

  std::vector<FractureData> fractures_;
  TweenCasePtr explodeTweenCase_;
  bool isExploded_ = false;
};

}  // namespace Pipkin
