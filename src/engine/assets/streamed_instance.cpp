/*
 * Swaps one streamed copy for another: the old copy and its load are let go first, then the new
 * load's callback makes the next copy.
 */
#include "engine/assets/streamed_instance.h"

#include "engine/core/log.h"
#include "engine/scene/lifetime.h"

namespace engine {

void StreamedInstance::Replace(Ref<Object> owner, const AssetReference& prefab, Ref<Transform> parent,
                               Callback<> onMade) {
  Release();
  load_ = prefab.Stream();
  load_->WhenDone({owner, [this, load = load_.get(), key = prefab.key, parent, onMade = std::move(onMade)] {
                     // The callback holds a plain pointer, since a handle kept by the load itself
                     // would keep it alive.
                     if (load->IsReleased()) return;
                     const auto original = load->Result<SceneObject>();
                     if (!original) return LogError("Could not load the template {}. {}", key, load->Error());
                     instance_ = Instantiate(original, parent);
                     onMade();
                   }});
}

void StreamedInstance::Release() {
  if (instance_) Destroy(std::exchange(instance_, nullptr));
  if (load_) std::exchange(load_, nullptr)->Release();
}

}  // namespace engine
