/*
 * Appends stamped records to a file and sets it aside when full. The size is counted in memory, so
 * the file is inspected only before the first write and after a failure.
 */
#include "services/local/journal.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "services/local/service_files.h"

namespace services {

engine::JsonDocument Journal::Stamped() {
  engine::JsonDocument record;
  record.Write().BeginObject();
  record.Write().Member("time").Text(engine::DateTime::UtcNow().ToString("s") + "Z");
  return record;
}

void Journal::Append(const std::string& line) {
  const engine::Path file = ServicePath(name_ + ".jsonl");
  engine::FileResult result = MakeRoom(file, line.size());
  if (result) result = engine::Host::Current().Files().Append(file, line);
  if (result) {
    *size_ += line.size();
    return;
  }
  // After a failure the count may be wrong; forgetting it makes the next write create the folder
  // and inspect the file again.
  size_.reset();
  if (!std::exchange(warned_, true))
    engine::LogWarning("Cannot write {}: {}", file.string(), result.Message());
}

engine::FileResult Journal::MakeRoom(const engine::Path& file, std::size_t bytes) {
  engine::FileSystem& files = engine::Host::Current().Files();
  if (!size_) {
    if (const auto folder = files.CreateFolder(file.parent_path()); !folder) return folder;
    size_ = files.Inspect(file).value.size;
  }
  // With 262,000 bytes written, a line of 200 would pass the limit of 262,144, so the file is
  // renamed first. An empty file takes even an oversized line.
  if (*size_ == 0 || *size_ + bytes <= kFullSize) return {};
  size_ = 0;
  return files.Rename(file, ServicePath(name_ + ".previous.jsonl"));
}

}  // namespace services
