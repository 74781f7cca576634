/*
 * Keeps registered pools twice: in a list, which holds the order of registration and serves walks
 * over all of them, and in a map from name hash to pool for lookups. `AddPool` and `DestroyPool`
 * change both together, so the two hold the same pools.
 */
#include "pipkin/pools/pool_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "pipkin/core/name_hash.h"

namespace Pipkin {

void PoolManager::AddPool(const std::shared_ptr<IPool>& pool) {
  if (!pool) {
    return engine::LogError(
        "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
  }
  // The map decides first: on a taken hash the list is left alone.
  if (!world_->poolsDictionary.emplace(NameHash(pool->Name()), pool).second) {
    return engine::LogError("[Pool] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());
  }
  world_->poolsList.push_back(pool);
}

bool PoolManager::HasPool(std::string_view name) { return world_->poolsDictionary.contains(NameHash(name)); }

std::shared_ptr<IPool> PoolManager::GetPoolByName(std::string_view name) {
  const auto found = world_->poolsDictionary.find(NameHash(name));
  if (found != world_->poolsDictionary.end()) return found->second;
  engine::LogError("[Pool] Not found pool with name: '{}'", name);
  return nullptr;
}

void PoolManager::DestroyPool(const std::shared_ptr<IPool>& pool) {
  if (!pool) {
    return engine::LogError(
        "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is "
        "provided.");
  }
  pool->Clear();
  // The name is released only if this very pool was in the list, so destroying an unregistered
  // namesake leaves the registered pool findable.
  if (std::erase(world_->poolsList, pool) > 0) world_->poolsDictionary.erase(NameHash(pool->Name()));
}

void PoolManager::ReturnToPool() {
  // Walks a copy of the list, since deactivating objects may run code that adds or destroys pools.
  for (const auto& pool : std::vector(world_->poolsList)) pool->ReturnToPoolEverything(true);
}

// Only lets go of the pools; `Clear` is not called, so their copies are not destroyed here.
void PoolManager::UnloadStatic() {
  world_->poolsList.clear();
  world_->poolsDictionary.clear();
}

std::string PoolManager::FormatName(std::string_view name, int elementIndex) {
  return engine::Format(OBJECT_FORMAT, name, elementIndex);
}

}  // namespace Pipkin
