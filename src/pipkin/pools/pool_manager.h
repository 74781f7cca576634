#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/per_world.h"
#include "engine/scene/transform.h"

namespace Pipkin {

/// Reusable copies under a unique name. A copy is free while its object is inactive.
class IPool {
 public:
  virtual ~IPool() = default;

  virtual const std::string& Name() const = 0;
  /// Registers the pool, once. A failure is logged, and leaves it unusable.
  virtual void Init() = 0;
  /// An activated copy; none when the pool is unusable, or capped and exhausted.
  virtual engine::Ref<engine::SceneObject> GetPooledObject() = 0;
  /// Adds inactive copies until there are that many.
  virtual void CreatePoolObjects(int count) = 0;
  virtual void ReturnToPoolEverything(bool resetParent = false) = 0;
  /// Destroys the copies. The pool stays registered.
  virtual void Clear() = 0;
};

/// Keeps every pool, from its `Init` until `DestroyPool`.
class PoolManager {
 public:
  static constexpr std::string_view OBJECT_FORMAT = "{0} e{1}";

  static void AddPool(const std::shared_ptr<IPool>& pool);
  static bool HasPool(std::string_view name);
  static bool PoolExists(std::string_view name) { return HasPool(name); }
  /// An unknown name is logged, and gives null.
  static std::shared_ptr<IPool> GetPoolByName(std::string_view name);
  /// Clears the pool and frees its name, if the name is this pool's own.
  static void DestroyPool(const std::shared_ptr<IPool>& pool);
  /// Takes back every copy of every pool, to its container.
  static void ReturnToPool();
  static void UnloadStatic();

  static std::string FormatName(std::string_view name, int elementIndex);
  static engine::Ref<engine::Transform> GetContainer(engine::Ref<engine::Transform> container) {
    return container;
  }

  /// Where copies are put back when their pool has no container.
  static engine::Ref<engine::Transform> DefaultContainer() { return defaultContainer_; }
  static void SetDefaultContainer(engine::Ref<engine::Transform> container) { defaultContainer_ = container; }

 private:
  /// What it keeps of the world that runs.
  struct World {
    std::vector<std::shared_ptr<IPool>> poolsList;
    std::unordered_map<int, std::shared_ptr<IPool>> poolsDictionary;
  };
  static engine::PerWorld<World> world_;
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<engine::Transform> defaultContainer_;
};

inline engine::PerWorld<PoolManager::World> PoolManager::world_;

}  // namespace Pipkin
