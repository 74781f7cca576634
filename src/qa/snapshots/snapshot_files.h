/*
 * Fixes the paths of the snapshot list, the backups and the import folder, and turns failed file
 * results into exceptions, so that callers of `Write` need no check of their own.
 */
#pragma once

#include <system_error>

#include "engine/host/application.h"
#include "engine/host/file_system.h"

/// Where the snapshots are kept in the data folder.
namespace SnapshotFiles {

inline engine::FileSystem& Disk() { return engine::Host::Current().Files(); }

inline engine::Path List() { return engine::Application::DataFolder() / "SHDB.txt"; }
inline engine::Path Folder() { return engine::Application::DataFolder() / "SnapShots"; }
inline engine::Path ImportFolder() { return engine::Application::DataFolder() / "SnapShotsToAdd"; }
// `filename()` drops a folder part: "a/b" leads to "b.txt" in the snapshot folder.
inline engine::Path Backup(const std::string& file) {
  return Folder() / engine::Path(file + ".txt").filename();
}

/// Throws `std::system_error` for a failure.
inline void Require(const engine::FileResult& result, const engine::Path& path) {
  if (!result) throw std::system_error(result.error, path.filename());
}

inline void Write(const engine::Path& path, std::string_view text) {
  Require(Disk().WriteAtomically(path, text), path);
}

}  // namespace SnapshotFiles
