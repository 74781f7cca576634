#pragma once

#include <string>
#include <string_view>

#include "engine/host/device.h"
#include "engine/host/file_system.h"

namespace engine {

/// Empty when the variable is not set.
std::string EnvironmentVariable(const char* name);

/// What the operating system says about this computer and its user's language.
Device DescribeThisDevice();

/// The folder of that name in the user's XDG data folder. Throws `HostError` when the user has none.
Path UserDataFolder(std::string_view name);

/// The folder that holds the running program.
Path ExecutableFolder();

}  // namespace engine
