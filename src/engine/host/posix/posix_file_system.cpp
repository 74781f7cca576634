/*
 * Carries out file operations with POSIX calls and std::filesystem, and returns failures as error
 * codes. Write syncs the file's contents and Rename syncs the target's folder, so a caller can
 * replace a file durably by writing a temporary one and renaming it over the old.
 */
#include "engine/host/posix/posix_file_system.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/host/posix/descriptor.h"

namespace engine {
namespace {

// The lock belongs to the open file, so closing the descriptor on destruction releases it.
struct FileLock : FolderLock {
  explicit FileLock(int number) : file(number) {}
  Descriptor file;
};

// Must run before any other call that could change errno.
FileResult LastError() { return {std::error_code(errno, std::generic_category())}; }

// O_CLOEXEC keeps the descriptor out of programs that the process starts. The mode counts only
// when O_CREAT makes a new file.
int Open(const Path& path, int flags) { return open(path.c_str(), flags | O_CLOEXEC, 0644); }

FileResult WriteAll(const Descriptor& file, std::string_view bytes) {
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    // A write may accept only a part: if 60 of 100 bytes are taken, the next round offers the
    // remaining 40.
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
    if (count < 0) return LastError();
    bytes.remove_prefix(count);
  }
  return {};
}

FileResult Sync(const Descriptor& file) {
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return file.IsOpen() && (fsync(file.Number()) == 0 || errno == EINVAL) ? FileResult{} : LastError();
}

}  // namespace

FileValue<std::string> PosixFileSystem::Read(const Path& file) {
  const Descriptor source(Open(file, O_RDONLY));
  if (!source.IsOpen()) return {LastError()};
  std::string bytes;
  char buffer[1 << 16];
  // The loop ends on 0, the end of the file; a failure gives -1, which enters the body and returns
  // there.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(source.Number(), buffer, sizeof buffer))) {
    if (count < 0) return {LastError()};
    bytes.append(buffer, count);
  }
  return {{}, std::move(bytes)};
}

FileValue<FileInfo> PosixFileSystem::Inspect(const Path& path) {
  struct stat status {};
  // This follows links, so size, time and kind are the target's, and a link to nothing fails here.
  if (stat(path.c_str(), &status) != 0) return {LastError()};
  // A time before 1970 becomes 1970, and one past the range of DateTime becomes its last second.
  const auto seconds = std::clamp<std::int64_t>(status.st_mtime, 0, DateTime::MaxValue().ToUnixSeconds());
  const DateTime modified = DateTime::UnixEpoch().AddSeconds(double(seconds));
  std::error_code ignored;
  const bool isLink = std::filesystem::is_symlink(path, ignored);
  return {{}, {path, S_ISDIR(status.st_mode), std::uint64_t(status.st_size), modified, isLink}};
}

FileValue<std::vector<FileInfo>> PosixFileSystem::List(const Path& folder) {
  std::vector<FileInfo> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
    // An entry that cannot be inspected, such as a dangling link or a file removed meanwhile, is
    // left out without failing the listing.
    if (const auto info = Inspect(at->path())) entries.push_back(info.value);
  }
  if (error) return {{error}};
  // Folders are read in no particular order, so sorting makes the result repeatable.
  std::ranges::sort(entries, {}, &FileInfo::path);
  return {{}, std::move(entries)};
}

FileResult PosixFileSystem::Write(const Path& file, std::string_view bytes) {
  const Descriptor target(Open(file, O_WRONLY | O_CREAT | O_TRUNC));
  const FileResult written = WriteAll(target, bytes);
  return written ? Sync(target) : written;
}

FileResult PosixFileSystem::Append(const Path& file, std::string_view bytes) {
  return WriteAll(Descriptor(Open(file, O_WRONLY | O_CREAT | O_APPEND)), bytes);
}

FileResult PosixFileSystem::Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return LastError();
  // The added dot covers a bare file name, whose parent path is empty: "save" opens "." and
  // "data/save" opens "data/.". An error here is returned although the rename has already
  // happened.
  return Sync(Descriptor(Open(to.parent_path() / ".", O_RDONLY | O_DIRECTORY)));
}

FileResult PosixFileSystem::Remove(const Path& path) {
  FileResult result;
  // A path that does not exist is no error.
  std::filesystem::remove_all(path, result.error);
  return result;
}

FileResult PosixFileSystem::CreateFolder(const Path& folder) {
  FileResult result;
  std::filesystem::create_directories(folder, result.error);
  return result;
}

FileValue<std::unique_ptr<FolderLock>> PosixFileSystem::Lock(const Path& folder) {
  auto lock = std::make_unique<FileLock>(Open(folder / ".lock", O_WRONLY | O_CREAT));
  // LOCK_NB makes a folder that is already locked fail at once instead of waiting for its holder.
  if (lock->file.IsOpen() && flock(lock->file.Number(), LOCK_EX | LOCK_NB) == 0) return {{}, std::move(lock)};
  // A lock held elsewhere is thus told apart as EBUSY, while a failed open keeps its own error.
  if (errno == EWOULDBLOCK) errno = EBUSY;
  return {LastError()};
}

}  // namespace engine
