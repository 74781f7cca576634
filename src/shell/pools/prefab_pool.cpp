#include "shell/pools/prefab_pool.h"

#include "engine/physics/body_2d.h"
#include "engine/prelude.h"

PrefabPool::PrefabPool(std::string name, engine::Ref<engine::SceneObject> Prefab, int amount)
    : prefab_(Prefab) {
  CreatePoolBase(amount);
  parent_ = engine::SceneObject::Create(std::move(name));
}

PrefabPool::Clone PrefabPool::Spawn(engine::Vec3 position, engine::Quat rotation) {
  const Clone clone = Spawn();
  clone->GetTransform().SetPosition(position);
  clone->GetTransform().SetRotation(rotation);
  return clone;
}

void PrefabPool::DeleteAllInternalObjects() {
  for (const Clone& clone : std::exchange(spawned_, {})) engine::Destroy(clone);
  for (const Clone& clone : std::exchange(despawend_, {})) engine::Destroy(clone);
}

void PrefabPool::PausePrefabPoolObjects(bool /*pause*/) {
  for (const Clone& clone : spawned_) {
    if (const auto body = clone ? clone->GetComponent<engine::Body2D>() : nullptr) body->velocity = {0, 0};
  }
}

PrefabPool::Clone PrefabPool::CreateInstance() {
  const Clone clone = engine::Instantiate(prefab_);
  clone->SetActive(false);
  clone->GetTransform().SetParent(parent_->GetTransform());
  clone->SetName(fmt::format("{}_{}", clone->Name(), spawned_.size() + despawend_.size()));
  return clone;
}
