/*
 * Reads, writes and deletes files, and remembers for each full path what went wrong last.
 * `ReadFile` notes whether the disk gave the bytes, and `WriteFile` looks at that note before it
 * replaces a file. The notes are shared by the whole process and guarded by a mutex, as writes may
 * come from worker threads.
 */
#include "pipkin/save/serializer.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace Pipkin {
namespace {

engine::FileSystem& Files() { return engine::Host::Current().Files(); }

/// What has gone wrong with a file, and has been logged. One that the disk would not give may hold a good
/// save.
enum class Trouble { None, Unread, Unwritten };

std::mutex troublesMutex;
std::map<std::string, Trouble> troubles;

Trouble TroubleWith(const std::string& path) {
  const std::scoped_lock lock(troublesMutex);
  // The lookup inserts `None` for a path not seen before, so it changes the map and needs the lock
  // as much as `SetTrouble` does.
  return troubles[path];
}

void SetTrouble(const std::string& path, Trouble trouble) {
  const std::scoped_lock lock(troublesMutex);
  troubles[path] = trouble;
}

}  // namespace

void Serializer::Init() { *persistentDataPath_ = engine::Application::DataFolder(); }

const engine::Path& Serializer::GetPersistentDataPath() {
  if (persistentDataPath_->empty()) Init();
  return *persistentDataPath_;
}

bool Serializer::FileExistsAtPath(const engine::Path& absolutePath) {
  const auto info = Files().Inspect(absolutePath);
  return info && !info.value.isFolder;
}

void Serializer::DeleteFileAtPath(const engine::Path& absolutePath) {
  if (!FileExistsAtPath(absolutePath)) return;
  const auto removed = Files().Remove(absolutePath);
  if (!removed)
    engine::LogError("[Serializer]: Cannot delete {}: {}", absolutePath.string(), removed.Message());
}

void Serializer::ReadFile(std::string_view fileName, bool logIfFileNotExists,
                          const std::function<void(std::string_view)>& decode) {
  const std::string path = GetPersistentDataPath() / fileName;
  const auto bytes = Files().Read(path);
  // A missing file is no trouble, or the first save could never be written. Bytes that arrive but
  // fail to decode also count as `None`, so a later write may replace them.
  SetTrouble(path, bytes || bytes.IsMissing() ? Trouble::None : Trouble::Unread);
  if (bytes.IsMissing()) {
    if (logIfFileNotExists) engine::LogWarning("File at path : \"{}\" does not exist.", path);
    return;
  }
  try {
    // `std::system_error` is a `std::runtime_error`, so a failed read and a failed decode end in
    // the same log line below.
    if (!bytes) throw std::system_error(bytes.error);
    decode(bytes.value);
  } catch (const std::runtime_error& fault) {
    engine::LogError("[Serializer]: Cannot read {}: {}", path, fault.what());
  }
}

bool Serializer::WriteFile(std::string_view fileName, std::string_view bytes) {
  const std::string path = GetPersistentDataPath() / fileName;
  const Trouble before = TroubleWith(path);
  // The file may hold a good save that the caller never saw, so it is not overwritten. The refusal
  // lasts until a read succeeds or the file is gone.
  if (before == Trouble::Unread && FileExistsAtPath(path)) return false;
  const auto written = Files().WriteAtomically(path, bytes);
  // Logs only the first failure in a row. For fail, fail, success, fail, the first and the last
  // are logged.
  if (!written && before != Trouble::Unwritten)
    engine::LogError("[Serializer]: Cannot write {}: {}", path, written.Message());
  SetTrouble(path, written ? Trouble::None : Trouble::Unwritten);
  return bool(written);
}

}  // namespace Pipkin
