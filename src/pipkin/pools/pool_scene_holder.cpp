/*
 * Initializes the listed pools when their component is created, passing over null entries, and has
 * PoolManager destroy them when it goes.
 */
#include "pipkin/pools/pool_scene_holder.h"

namespace Pipkin {

void PoolSceneHolder::Describe(engine::Type<PoolSceneHolder>& type) {
  type.Field("pools", &PoolSceneHolder::pools);
}

void PoolSceneHolder::OnCreate() {
  for (const auto& pool : pools) {
    if (pool) pool->Init();
  }
}

void PoolSceneHolder::OnDestroy() {
  for (const auto& pool : pools) PoolManager::DestroyPool(pool);
}

}  // namespace Pipkin
