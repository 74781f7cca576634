/*
 * Claims a folder for this process and proves it writable, turning the first failed file operation
 * into a `HostError`.
 */
#include "engine/host/data_folder.h"

#include "engine/host/host_error.h"

namespace engine {
namespace {

void Require(const FileResult& result, const Path& folder) {
  if (result.error == std::errc::device_or_resource_busy) {
    throw HostError(fmt::format("The game is already running on the data folder {}", folder.string()));
  }
  if (!result) {
    throw HostError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), result.Message()));
  }
}

}  // namespace

std::unique_ptr<FolderLock> ClaimDataFolder(FileSystem& files, const Path& folder) {
  Require(files.CreateFolder(folder), folder);
  // Locked before the probe, so that a second copy of the game stops here without touching the
  // first one's files. If the probe fails, the exception releases the lock.
  auto lock = files.Lock(folder);
  Require(lock, folder);
  const Path probe = folder / ".probe";
  Require(files.Append(probe, "?"), folder);
  Require(files.Remove(probe), folder);
  return std::move(lock.value);
}

}  // namespace engine
