#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/date_time.h"

namespace engine {

using Path = std::filesystem::path;

/// How a file operation ended. True when it succeeded.
struct [[nodiscard]] FileResult {
  std::error_code error;

  explicit operator bool() const { return !error; }
  bool IsMissing() const { return error == std::errc::no_such_file_or_directory; }
  std::string Message() const { return error.message(); }
};

/// A result that brings something; `value` is empty after a failure.
template <class T>
struct [[nodiscard]] FileValue : FileResult {
  T value{};
};

struct FileInfo {
  Path path;
  bool isFolder = false;
  std::uint64_t size = 0;
  DateTime modifiedUtc;
  /// The members above then describe what the link leads to.
  bool isLink = false;
};

/// Keeps other processes out of a folder until it is destroyed or this process ends.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

/// The device's files. Nothing here throws, and any thread may call it.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual FileValue<std::string> Read(const Path& file) = 0;
  virtual FileValue<FileInfo> Inspect(const Path& path) = 0;

  /// What lies directly in the folder, sorted by name.
  virtual FileValue<std::vector<FileInfo>> List(const Path& folder) = 0;

  /// Writes in place and waits for the disk. A crash may leave a part of the bytes: prefer `WriteAtomically`.
  virtual FileResult Write(const Path& file, std::string_view bytes) = 0;

  /// Creates the file if need be. Does not wait for the disk.
  virtual FileResult Append(const Path& file, std::string_view bytes) = 0;

  /// Replaces `to` in one step, and waits for the disk.
  virtual FileResult Rename(const Path& from, const Path& to) = 0;

  /// Removes a file, or a folder with all that is in it. Succeeds when there is nothing to remove.
  virtual FileResult Remove(const Path& path) = 0;

  /// Creates the folder and its missing parents.
  virtual FileResult CreateFolder(const Path& folder) = 0;

  /// Fails with `std::errc::device_or_resource_busy` while someone else holds the lock.
  virtual FileValue<std::unique_ptr<FolderLock>> Lock(const Path& folder) = 0;

  bool Exists(const Path& path) { return bool(Inspect(path)); }

  /// Whatever happens, the file afterwards holds either all its old bytes or all the new ones.
  FileResult WriteAtomically(const Path& file, std::string_view bytes);
};

}  // namespace engine
