#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "shell/pools/pool_base.h"

/// The copies of one template, kept below a holder object. A copy is active while it is handed out.
class PrefabPool : public PoolBase<engine::Ref<engine::SceneObject>> {
 public:
  using Clone = engine::Ref<engine::SceneObject>;

  /// Makes the holder, named `name`, and no copy yet.
  PrefabPool(std::string name, engine::Ref<engine::SceneObject> Prefab, int amount);

  engine::Ref<engine::SceneObject> GetPrefab() const { return prefab_; }
  engine::Ref<engine::SceneObject> GetPoolParent() const { return parent_; }

  using PoolBase::Spawn;
  /// Places the copy in the world after it is switched on.
  Clone Spawn(engine::Vec3 position, engine::Quat rotation = {1, 0, 0, 0});

  /// Adds one free copy.
  void CreateNewInstance() { Free(CreateInstance()); }
  /// Destroys every copy, free or not. The holder stays.
  void DeleteAllInternalObjects() override;
  /// Stops the bodies of the copies that are out, whatever `pause` says.
  void PausePrefabPoolObjects(bool pause);

 private:
  Clone CreateInstance() override;
  void OnSpawned(Clone clone) override { clone->SetActive(true); }
  void OnDespawned(Clone clone) override { clone->SetActive(false); }

  engine::Ref<engine::SceneObject> prefab_;
  engine::Ref<engine::SceneObject> parent_;
};
