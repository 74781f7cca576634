#pragma once

#include "engine/host/file_system.h"

namespace engine {

/// The real files. Headless runs use them too, since a restart is a new process on the same data folder.
class PosixFileSystem : public FileSystem {
 public:
  FileValue<std::string> Read(const Path& file) override;
  FileValue<FileInfo> Inspect(const Path& path) override;
  FileValue<std::vector<FileInfo>> List(const Path& folder) override;
  FileResult Write(const Path& file, std::string_view bytes) override;
  FileResult Append(const Path& file, std::string_view bytes) override;
  FileResult Rename(const Path& from, const Path& to) override;
  FileResult Remove(const Path& path) override;
  FileResult CreateFolder(const Path& folder) override;
  FileValue<std::unique_ptr<FolderLock>> Lock(const Path& folder) override;
};

}  // namespace engine
