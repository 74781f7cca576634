#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_host.h"

namespace app {

/// What a command line says, for one kind of host.
template <class HostOptions>
struct Options {
  HostOptions host;
  /// Empty for the game's own first scene.
  std::string scene;
  std::vector<std::filesystem::path> content;
};

// Each also reads the settings file, and gives none when it has printed the help or the version. What is
// thrown has one line of text for the user.
std::optional<Options<engine::WindowOptions>> ReadWindowOptions(int count, char** words);
std::optional<Options<engine::HeadlessOptions>> ReadDriverOptions(int count, char** words);

}  // namespace app
