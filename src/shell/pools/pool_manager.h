#pragma once

#include "engine/core/ordered_map.h"
#include "shell/managers/singleton.h"
#include "shell/pools/prefab_pool.h"

/// One authored pool.
struct PoolObject {
  static void Describe(engine::Type<PoolObject>& type);

  std::string name;
  engine::Ref<engine::SceneObject> Prefab;
  /// The pool's nominal size. It makes no copies.
  int PreloadedItems = 1;
};

namespace VantorFramework {

/// The named pools, which last across scene loads. A key that names none throws `std::out_of_range`.
class PoolManager : public Singleton<PoolManager> {
 public:
  static void Describe(engine::Type<PoolManager>& type);

  bool initialized = false;
  std::vector<PoolObject> m_PoolsPrefabs;
  engine::OrderedMap<std::string, PrefabPool> Pools;

  /// Creates the authored pools that are not there yet. A second manager destroys its own object.
  void Initialize();
  /// An empty or taken name is logged, and nothing is created.
  void CreatePrefabPool(engine::Ref<engine::SceneObject> prefab, int amount, const std::string& name);
  PrefabPool& GetPrefabPool(std::string_view key) { return Pools.at(key); }
  void CreatePrefabPoolInstances(std::string_view Key, int numInstances);

  /// Ignores a key that names no pool.
  void SetPausePrefabPool(std::string_view key, bool pause);
  void PauseAllPrefabPools(bool active);
  void DespawnAllPools();
  /// The pools stay, empty.
  void DestroyObjectsOfPools();

 private:
  void OnCreate() override { Initialize(); }
};

}  // namespace VantorFramework
