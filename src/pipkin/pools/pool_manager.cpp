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
  if (!poolsDictionary_.emplace(NameHash(pool->Name()), pool).second) {
    return engine::LogError("[Pool] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());
  }
  poolsList_.push_back(pool);
}

bool PoolManager::HasPool(std::string_view name) { return poolsDictionary_.contains(NameHash(name)); }

std::shared_ptr<IPool> PoolManager::GetPoolByName(std::string_view name) {
  const auto found = poolsDictionary_.find(NameHash(name));
  if (found != poolsDictionary_.end()) return found->second;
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
  if (std::erase(poolsList_, pool) > 0) poolsDictionary_.erase(NameHash(pool->Name()));
}

void PoolManager::ReturnToPool() {
  for (const auto& pool : std::vector(poolsList_)) pool->ReturnToPoolEverything(true);
}

void PoolManager::UnloadStatic() {
  poolsList_.clear();
  poolsDictionary_.clear();
}

std::string PoolManager::FormatName(std::string_view name, int elementIndex) {
  return engine::Format(OBJECT_FORMAT, name, elementIndex);
}

}  // namespace Pipkin
