#pragma once

#include "engine/scene/component.h"
#include "pipkin/pools/pool.h"

namespace Pipkin {

/// Pools that are authored in a scene, and last as long as this component.
class PoolSceneHolder final : public engine::Component {
 public:
  static void Describe(engine::Type<PoolSceneHolder>& type);

  std::vector<std::shared_ptr<Pool>> pools;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Pipkin
