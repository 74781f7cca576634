/*
 * Assembles the game's engine without starting it: product details, registered types, content
 * folders, back ends, then the hooks around the first scene. The hooks are only stored here, and
 * the caller's `Start` comes later.
 */
#include "app/game.h"

#include "app/back_ends.h"
#include "app/game_types.h"
#include "economy/inventory/inventory_database.h"
#include "engine/host/application.h"
#include "engine/host/posix/this_device.h"
#include "online/privacy/ccpa.h"

namespace app {
namespace {

/// An installed game has all its content beside it. In a build folder, that is only what the build made.
std::vector<engine::Path> ContentRoots() {
  const engine::Path home = engine::ExecutableFolder();
  if (std::filesystem::exists(home / "content/config")) return {home / "content"};
  // The source folder comes first and the build's own content after it.
  return {(home / PATH_TO_SOURCE / "content").lexically_normal(), home / "content"};
}

}  // namespace

const char kVersion[] = GAME_VERSION;

std::unique_ptr<engine::Engine> MakeGame(engine::Host& host, const std::vector<engine::Path>& extraContent) {
  engine::Application::SetProduct({kProductName, "org.puddlewhisk.game", kVersion});
  RegisterGameTypes();
  auto roots = ContentRoots();
  // Extra folders go to the end because a later root is laid over an earlier one.
  roots.insert(roots.end(), extraContent.begin(), extraContent.end());
  auto game = std::make_unique<engine::Engine>(host, roots);
  ProvideBackEnds(*game);
  game->beforeFirstScene.Add(&DisableAnalyticsOnStartup::OnRuntimeMethodLoad);
  game->afterFirstScene.Add(
      &Glimmerbark::VeziRivezurev::Inventory::InventoryItemStoredDataInitializator::Initialize);
  return game;
}

}  // namespace app
