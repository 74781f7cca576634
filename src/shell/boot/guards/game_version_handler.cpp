/*
 * Compares the version stored in the save with the running one, wipes a save that is too old, and
 * then stores the running version. CheckFinishedTutorial waits for the result and reads
 * DataHasBeenReset, so the flag must be set before Finish is called.
 */
#include "shell/boot/guards/game_version_handler.h"

#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "foundation/save/save_manager.h"
#include "shell/framework/string_extentions.h"

namespace {

constexpr std::string_view kCollection = "User";
constexpr std::string_view kVariable = "CurrentVersion";
constexpr std::string_view kOldestKept = "0.5";

bool IsTooOld(std::string_view version) {
  const auto isNumber = [](std::string_view segment) {
    return engine::TryParseNumber<int>(segment).has_value();
  };
  // The number test comes first because CompareVersions throws on other text: "0.4b" is kept, not
  // compared.
  return std::ranges::all_of(engine::Split(version, "."), isNumber) &&
         GameVersionHandler::CompareVersions(version, kOldestKept) < 0;
}

}  // namespace

std::string GameVersionHandler::CurrentVersion() {
  return SaveManager::GetPersistentVariable(kCollection, kVariable, std::string());
}

void GameVersionHandler::SetCurrentVersion(const std::string& version) {
  SaveManager::SetPersistentVariable(kCollection, kVariable, version);
}

bool GameVersionHandler::IsSavedCurrentVersion() {
  return SaveManager::ExistPersistentVariable(kCollection, kVariable);
}

// The first unequal pair decides, else the longer version is the later. Against "0.5", "0.4.9"
// gives -1 at 4 and 5, "0.10" gives 1 at 10 and 5, and "0" runs out first and gives -1.
int GameVersionHandler::CompareVersions(std::string_view version1, std::string_view version2) {
  const auto first = engine::Split(version1, ".");
  const auto second = engine::Split(version2, ".");
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (i == second.size()) return 1;
    const int left = engine::ParseNumber<int>(first[i]);
    const int right = engine::ParseNumber<int>(second[i]);
    if (left != right) return left > right ? 1 : -1;
  }
  return second.size() > first.size() ? -1 : 0;
}

void GameVersionHandler::Initialize() {
  CheckLastVersion();
  Finish();
}

void GameVersionHandler::CheckLastVersion() {
  const std::string stored = CurrentVersion();
  const std::string running = engine::Application::Version();
  engine::Log("OldVersion: {}, newVersion: {}", stored, running);
  if (IsSavedCurrentVersion() && IsTooOld(stored)) {
    engine::Log(VantorFramework::StringExtentions::SetColor("Resetting game by game version",
                                                            engine::Color{1, 0, 0}));
    WipeSavedState();
    dataHasBeenReset_ = true;
  }
  // Stored after the wipe, which would erase it, and on every launch, whether or not anything was
  // wiped.
  SetCurrentVersion(running);
}
