/*
 * Collects the tool managers of the loaded scenes, logs each with its type, starts them in the
 * order found and keeps its own object across scene changes.
 */
#include "foundation/locator/glim_manager.h"

#include "engine/prelude.h"

namespace Glimmerbark::RivirevarerManager {

engine::Ref<GlimManager> GlimManager::Instance() {
  static engine::Ref<GlimManager> instance;
  if (!instance) instance = engine::FindComponent<GlimManager>();
  return instance;
}

void GlimManager::OnCreate() {
  managers_ = engine::FindComponents<GlimToolManager>();
  for (const auto& manager : managers_) {
    const GlimToolManager& each = *manager;
    engine::Log("{} ({})", each.Name(), engine::RequireType(typeid(each)).name);
  }
  // The list is complete before the first Init(), but managers further down it have not been
  // started yet.
  for (const auto& manager : managers_) manager->Init();
  engine::KeepAcrossScenes(GetObject());
}

}  // namespace Glimmerbark::RivirevarerManager
