/*
 * Polls a JSON file and tells each listener when the value at its path differs from what that
 * listener last heard. Listening only adds a watch; the first value, too, comes from a poll.
 */
#include "services/firebase/local/local_database.h"

#include "engine/core/strings.h"
#include "engine/host/file_system.h"
#include "engine/host/host.h"
#include "engine/types/field_json.h"

namespace services {
namespace {

constexpr double kPollSeconds = 1;

std::optional<std::string> JsonAt(const engine::JsonDocument& tree, const std::string& path) {
  std::optional<engine::Reader> node = tree.Read();
  // Empty pieces are dropped, so "/a//b" means "a/b" and an empty path means the whole tree. In
  // {"a": {"b": 5}} the path "a/b" gives "5"; a missing member, or a step into something that is
  // no object, gives none.
  for (const std::string& name : engine::Split(path, "/", engine::EmptyPieces::Drop)) {
    node = node->IsObject() ? node->Find(name) : std::nullopt;
    if (!node) return std::nullopt;
  }
  return node->IsNull() ? std::nullopt : std::optional(engine::PrintJson(node->Raw()));
}

DatabaseSnapshot SnapshotAt(const engine::Path& file, const std::string& path) {
  const auto text = engine::Host::Current().Files().Read(file);
  try {
    return {.json = text ? JsonAt(engine::JsonDocument(text.value), path) : std::nullopt};
  } catch (const engine::JsonError& error) {
    return {.error = fmt::format("{}: {}", file.filename().string(), error.what())};
  }
}

}  // namespace

void LocalDatabase::Listen(const std::string& path, Listener listener) {
  watches_.push_back({path, std::move(listener)});
  if (!std::exchange(polling_, true)) Every(kPollSeconds, {this, &LocalDatabase::Poll});
}

void LocalDatabase::StopListening(const std::string& path, const Listener& listener) {
  std::erase_if(watches_,
                [&](const Watch& watch) { return watch.path == path && watch.listener == listener; });
}

void LocalDatabase::Poll() {
  std::vector<Watch> changed;
  for (Watch& watch : watches_) {
    const DatabaseSnapshot snapshot = SnapshotAt(file_, watch.path);
    // `told` starts empty, so a watch's first poll counts as a change even when nothing is stored
    // at the path.
    if (std::exchange(watch.told, snapshot) != snapshot) changed.push_back(watch);
  }
  // Called from copies after the loop, as a listener may itself start or stop listening and so
  // alter `watches_`.
  for (const Watch& watch : changed) watch.listener(*watch.told);
}

}  // namespace services
