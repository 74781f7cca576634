#pragma once

#include <map>
#include <string>

#include "engine/host/file_system.h"

namespace fuzz {

/// Files held in memory, so that a reader that finds its bytes in a file can be given them without the disk.
/// Folders are implied by the files in them.
class MemoryFiles : public engine::FileSystem {
 public:
  std::map<engine::Path, std::string> files;

  engine::FileValue<std::string> Read(const engine::Path& file) override;
  engine::FileValue<engine::FileInfo> Inspect(const engine::Path& path) override;
  engine::FileValue<std::vector<engine::FileInfo>> List(const engine::Path& folder) override;
  engine::FileResult Write(const engine::Path& file, std::string_view bytes) override;
  engine::FileResult Append(const engine::Path& file, std::string_view bytes) override;
  engine::FileResult Rename(const engine::Path& from, const engine::Path& to) override;
  engine::FileResult Remove(const engine::Path& path) override;
  engine::FileResult CreateFolder(const engine::Path& folder) override;
  engine::FileValue<std::unique_ptr<engine::FolderLock>> Lock(const engine::Path& folder) override;
};

}  // namespace fuzz
