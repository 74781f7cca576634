/*
 * Places names below the services' folder and reads or writes whole files there, turning failures
 * into warnings and simple results.
 */
#include "services/local/service_files.h"

#include "engine/core/log.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"

namespace services {

std::filesystem::path ServicePath(std::string_view name) {
  // `name` has to be relative, as joining an absolute path would discard the folder before it.
  return engine::Host::Current().DataFolder() / "services" / name;
}

std::optional<std::string> ReadServiceFile(std::string_view name) {
  const engine::Path file = ServicePath(name);
  auto read = engine::Host::Current().Files().Read(file);
  if (read) return std::move(read.value);
  if (!read.IsMissing()) engine::LogWarning("Cannot read {}: {}", file.string(), read.Message());
  return std::nullopt;
}

bool WriteServiceFile(std::string_view name, std::string_view bytes) {
  engine::FileSystem& files = engine::Host::Current().Files();
  const engine::Path file = ServicePath(name);
  engine::FileResult result = files.CreateFolder(file.parent_path());
  // Skipped when the folder could not be made; `result` then still holds that failure for the
  // warning below.
  if (result) result = files.WriteAtomically(file, bytes);
  if (!result) engine::LogWarning("Cannot write {}: {}", file.string(), result.Message());
  return bool(result);
}

}  // namespace services
