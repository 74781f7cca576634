/*
 * Implements the file system over one map from path to bytes, which a caller can also fill and
 * inspect directly. Reads, inspections and renames of an absent path report a missing file, while
 * writes and appends create the entry.
 */
#include "support/memory_files.h"

namespace fuzz {
namespace {

engine::FileResult Missing() { return {std::make_error_code(std::errc::no_such_file_or_directory)}; }

}  // namespace

engine::FileValue<std::string> MemoryFiles::Read(const engine::Path& file) {
  const auto found = files.find(file);
  if (found == files.end()) return {Missing()};
  return {{}, found->second};
}

engine::FileValue<engine::FileInfo> MemoryFiles::Inspect(const engine::Path& path) {
  // Only files have entries, so a folder is reported as missing even when files lie in it.
  const auto found = files.find(path);
  if (found == files.end()) return {Missing()};
  return {{}, {.path = path, .size = found->second.size()}};
}

engine::FileValue<std::vector<engine::FileInfo>> MemoryFiles::List(const engine::Path& folder) {
  engine::FileValue<std::vector<engine::FileInfo>> listed;
  for (const auto& [path, bytes] : files) {
    // Direct children only; a folder that holds none gives an empty list, not an error.
    if (path.parent_path() == folder) listed.value.push_back({.path = path, .size = bytes.size()});
  }
  return listed;
}

engine::FileResult MemoryFiles::Write(const engine::Path& file, std::string_view bytes) {
  files[file] = bytes;
  return {};
}

engine::FileResult MemoryFiles::Append(const engine::Path& file, std::string_view bytes) {
  files[file] += bytes;
  return {};
}

engine::FileResult MemoryFiles::Rename(const engine::Path& from, const engine::Path& to) {
  const auto found = files.find(from);
  if (found == files.end()) return Missing();
  // The bytes are moved out before the erase, which would destroy them, and stored last, so
  // renaming a file to its own name keeps it.
  std::string bytes = std::move(found->second);
  files.erase(found);
  files[to] = std::move(bytes);
  return {};
}

engine::FileResult MemoryFiles::Remove(const engine::Path& path) {
  std::erase_if(files, [&](const auto& entry) {
    const engine::Path& file = entry.first;
    // The added slash keeps neighbours apart: removing "data" takes "data/a" but not "database".
    // Removing an absent path succeeds.
    return file == path || file.string().starts_with(path.string() + "/");
  });
  return {};
}

engine::FileResult MemoryFiles::CreateFolder(const engine::Path&) { return {}; }

engine::FileValue<std::unique_ptr<engine::FolderLock>> MemoryFiles::Lock(const engine::Path&) {
  return {{}, std::make_unique<engine::FolderLock>()};
}

}  // namespace fuzz
