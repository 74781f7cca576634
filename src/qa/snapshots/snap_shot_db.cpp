#include "qa/snapshots/snap_shot_db.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/file_system.h"
#include "engine/types/field_json.h"

namespace {

constexpr const char* kImportFolder = "SnapShotsToAdd";
constexpr const char* kSnapshotFolder = "SnapShots";
constexpr const char* kListFile = "SHDB.txt";

engine::FileSystem& Files() { return engine::Host::Current().Files(); }

engine::Path InDataFolder(const char* name) { return engine::Application::DataFolder() / name; }

void Require(const engine::FileResult& result, const char* name) {
  if (!result) throw std::system_error(result.error, name);
}

}  // namespace

void SnapShot::Describe(engine::Type<SnapShot>& described) {
  described.Field("idServer", &SnapShot::idServer)
      .Field("branch", &SnapShot::branch)
      .Field("timestamp", &SnapShot::timestamp)
      .Field("file", &SnapShot::file)
      .Field("type", &SnapShot::type)
      .Field("author", &SnapShot::author)
      .Field("prevFile", &SnapShot::prevFile)
      .Field("nextFile", &SnapShot::nextFile)
      .Field("name", &SnapShot::name)
      .Field("description", &SnapShot::description)
      .Field("important", &SnapShot::important)
      .Field("version", &SnapShot::version)
      .Field("os", &SnapShot::os);
}

void SnapShotDB::Describe(engine::Type<SnapShotDB>& type) { type.Field("snapShot", &SnapShotDB::snapShot); }

std::unique_ptr<SnapShotDB> SnapShotDB::Activate() {
  for (const char* folder : {kImportFolder, kSnapshotFolder})
    Require(Files().CreateFolder(InDataFolder(folder)), folder);
  const auto list = Files().Read(InDataFolder(kListFile));
  if (list.IsMissing()) return std::make_unique<SnapShotDB>();
  Require(list, kListFile);
  return std::make_unique<SnapShotDB>(engine::FromJson<SnapShotDB>(list.value));
}

void SnapShotDB::Wipe() {
  for (const char* name : {kImportFolder, kSnapshotFolder, kListFile}) {
    const auto removed = Files().Remove(InDataFolder(name));
    if (!removed) engine::LogWarning("Cannot delete {}: {}", name, removed.Message());
  }
}
