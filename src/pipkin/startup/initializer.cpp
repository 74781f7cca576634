/*
 * Starts the modules on creation, then begins loading on start unless one of them asked to wait.
 */
#include "pipkin/startup/initializer.h"

#include "engine/prelude.h"
#include "engine/ui/events/input_module.h"
#include "pipkin/startup/game_loading.h"

namespace Pipkin {

void Initializer::Describe(engine::Type<Initializer>& type) {
  type.Field("initSettings", &Initializer::initSettings_)
      .Field("eventSystem", &Initializer::eventSystem_)
      .Operation("LoadGame", &Initializer::LoadGame);
}

void Initializer::OnCreate() {
  if (initializer_) return;
  // Must precede `Init`, as modules use `Instance()` and `Transform()` while they start.
  initializer_ = this;
  if (eventSystem_) eventSystem_->GetOrAddComponent<engine::InputModule>();
  engine::KeepAcrossScenes(GetObject());
  initSettings_->Init(*this);
}

void Initializer::OnStart() {
  // A second initializer also gets this call, and must not start another sequence.
  if (initializer_ == this && !manualActivation_) LoadGame(true);
}

void Initializer::LoadGame(bool loadingScene) {
  loadingScene ? GameLoading::LoadGameScene() : GameLoading::SimpleLoad();
}

}  // namespace Pipkin
