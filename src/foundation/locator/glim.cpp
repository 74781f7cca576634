/*
 * Runs the locator's life in a scene and the lookups that need more than a field. OnCreate() ties
 * saving to the world's `suspended` event; OnStart() logs the game version and then starts the
 * tool managers through InitIfSet(). Instance() finds the locator for the static functions, which
 * give none or do nothing without one.
 */
#include "foundation/locator/glim.h"

#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "foundation/locator/glim_tool_manager.h"
#include "foundation/save/save_manager.h"

namespace {

/// A manager that fails to start does not keep the later ones from starting.
void InitIfSet(engine::Ref<engine::Object> manager) {
  using Glimmerbark::RivirevarerManager::GlimToolManager;
  // The manager comes as a plain object and is cast here, so whatever is passed in must derive
  // from `GlimToolManager`.
  if (manager) engine::Guarded(manager.Id(), [manager] { manager.As<GlimToolManager>()->Init(); });
}

}  // namespace

void Glim::Describe(engine::Type<Glim>& type) {
  type.Field("notificationManager", &Glim::notificationManager_)
      .Field("rateMeManager", &Glim::rateMeManager_)
      .Field("share", &Glim::share_)
      .Field("cheatsManager", &Glim::cheatsManager_)
      .Field("audioManager", &Glim::audioManager_)
      .Field("adsManager", &Glim::adsManager_)
      .Field("popUpManager", &Glim::popUpManager_)
      .Field("firebaseManager", &Glim::firebaseManager_)
      .Field("transitionManager", &Glim::transitionManager_)
      .Field("particleController", &Glim::particleController_)
      .Field("iapManager", &Glim::iapManager_)
      .Field("timeManager", &Glim::timeManager_)
      .Field("cameraDrag", &Glim::cameraDrag_);
}

engine::Ref<Glim> Glim::Instance() {
  static engine::Ref<Glim> instance;
  // Searches again whenever the remembered reference reads as none, so a call made before the
  // locator exists does not fix the answer.
  if (!instance) instance = engine::FindComponent<Glim>();
  return instance;
}

engine::Ref<Glim::PopupNavigationController> Glim::PopUp() {
  auto popups = Get(&Glim::popUpManager_);
  const engine::TypeInfo* type = popups ? nullptr : engine::FindType<PopupNavigationController>();
  // Ends the call in two cases: the locator already had a controller, or the engine knows no such
  // type and there is nothing to search for.
  if (!type) return popups;
  popups = engine::Ref<PopupNavigationController>::FromId(engine::FindComponent(type->cast));
  // Keeps the find, so that the next call needs no search. Without a locator, each call searches
  // anew.
  if (const auto glim = Instance()) glim->popUpManager_ = popups;
  return popups;
}

void Glim::SetCameraDrag(engine::Ref<CameraDrag> camera) {
  // Without a locator the camera is not kept, and GetCameraDrag() goes on giving none.
  if (const auto glim = Instance()) glim->cameraDrag_ = camera;
}

void Glim::OnCreate() {
  // The listener has no owner, so that it outlasts this object: the last writes come from destroy steps.
  engine::Event<>& suspended = engine::World::Current().suspended;
  // Removing first keeps the listener single when another `Glim` is created in the same world;
  // otherwise each suspension would call it twice.
  suspended.Remove(&SaveManager::SerializeIfDirty);
  suspended.Add(&SaveManager::SerializeIfDirty);
}

void Glim::OnStart() {
  engine::Log(engine::Assets::Load<engine::TextAsset>("GameVersion")->text);
  InitManagers();
}

void Glim::InitManagers() {
  // Only a warning, since PopUp() can still find a controller later by its search.
  if (!popUpManager_)
    engine::LogWarning("<color=red>PopupNavigationController is not set on {}</color>", Name());
  InitIfSet(popUpManager_);
  InitIfSet(audioManager_);
  InitIfSet(cheatsManager_);
  InitIfSet(adsManager_);
  InitIfSet(iapManager_);
}
