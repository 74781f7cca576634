/*
 * Waits for GameVersionHandler to finish, then wipes the save unless the tutorial is done or that
 * guard has just wiped it. Finish is called in either case, so listeners hear of it.
 */
#include "shell/boot/guards/check_finished_tutorial.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "foundation/save/save_manager.h"
#include "shell/boot/guards/game_version_handler.h"
#include "shell/framework/string_extentions.h"

bool CheckFinishedTutorial::MainTutorialHasFinished() {
  return SaveManager::GetPersistentVariable("Tutorial", "hasFinishedTutorial", false);
}

void CheckFinishedTutorial::Initialize() {
  const auto versions = GameVersionHandler::Instance();
  // A handler that Instance has just created is already initialised; one found in the scene may
  // not have started yet, and is then listened to.
  if (versions->Initialized()) return OnFinishGameVersionHandle();
  versions->OnInitialized.Add(this, &CheckFinishedTutorial::OnFinishGameVersionHandle);
}

void CheckFinishedTutorial::OnFinishGameVersionHandle() {
  if (!GameVersionHandler::Instance()->DataHasBeenReset()) CheckIfFinishedTutorial();
  Finish();
}

void CheckFinishedTutorial::CheckIfFinishedTutorial() {
  if (MainTutorialHasFinished()) return;
  engine::Log(VantorFramework::StringExtentions::SetColor(
      "Resetting game because tutorial is not finished current version: " + engine::Application::Version(),
      engine::Color{1, 0, 0}));
  // Read before the wipe, which erases it, and written back after.
  const std::string version = GameVersionHandler::CurrentVersion();
  WipeSavedState();
  GameVersionHandler::SetCurrentVersion(version);
}
