#pragma once

#include "engine/host/file_system.h"

namespace engine {

/// Creates the folder if need be, locks it, and makes sure that it takes new files. Throws `HostError`.
std::unique_ptr<FolderLock> ClaimDataFolder(FileSystem& files, const Path& folder);

}  // namespace engine
