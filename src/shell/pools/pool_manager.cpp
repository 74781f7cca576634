#include "shell/pools/pool_manager.h"

#include "engine/prelude.h"

void PoolObject::Describe(engine::Type<PoolObject>& type) {
  type.Field("name", &PoolObject::name)
      .Field("Prefab", &PoolObject::Prefab)
      .Field("PreloadedItems", &PoolObject::PreloadedItems);
}

namespace VantorFramework {

void PoolManager::Describe(engine::Type<PoolManager>& type) {
  type.Field("m_PoolsPrefabs", &PoolManager::m_PoolsPrefabs);
}

void PoolManager::Initialize() {
  if (const auto instance = Instance(); instance && instance != this) {
    engine::Destroy(GetObject());
  } else {
    engine::KeepAcrossScenes(GetObject());
  }
  for (const PoolObject& pool : m_PoolsPrefabs) CreatePrefabPool(pool.Prefab, pool.PreloadedItems, pool.name);
  initialized = true;
}

void PoolManager::CreatePrefabPool(engine::Ref<engine::SceneObject> prefab, int amount,
                                   const std::string& name) {
  if (name.empty()) return engine::Log("The pool name is empty or null");
  const auto [entry, isNew] = Pools.try_emplace(name, "Pool_" + name, prefab, amount);
  if (!isNew) return engine::Log("The pool name: {} already exist", name);
  entry->second.GetPoolParent()->GetTransform().SetParent(GetTransform());
}

void PoolManager::CreatePrefabPoolInstances(std::string_view Key, int numInstances) {
  PrefabPool& pool = GetPrefabPool(Key);
  for (int made = 0; made < numInstances; ++made) pool.CreateNewInstance();
}

void PoolManager::SetPausePrefabPool(std::string_view key, bool pause) {
  if (Pools.contains(key)) GetPrefabPool(key).PausePrefabPoolObjects(pause);
}

void PoolManager::PauseAllPrefabPools(bool active) {
  for (auto& [name, pool] : Pools) pool.PausePrefabPoolObjects(active);
}

void PoolManager::DespawnAllPools() {
  for (auto& [name, pool] : Pools) pool.DespawnAll();
}

void PoolManager::DestroyObjectsOfPools() {
  for (auto& [name, pool] : Pools) pool.DeleteAllInternalObjects();
}

}  // namespace VantorFramework
