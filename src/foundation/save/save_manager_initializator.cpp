/*
 * Starts the store on creation, so by OnStart the object has no work left and destroys itself.
 */
#include "foundation/save/save_manager_initializator.h"

#include "engine/scene/lifetime.h"
#include "foundation/save/save_manager.h"

namespace Glimmerbark::VeziRivezurev {

void SaveManagerInitializator::OnCreate() { SaveManager::Initialize(); }

void SaveManagerInitializator::OnStart() { engine::Destroy(GetObject()); }

}  // namespace Glimmerbark::VeziRivezurev
