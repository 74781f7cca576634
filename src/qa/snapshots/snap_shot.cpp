/*
 * Builds the record of a new snapshot, derives its date text and file name, and reads or checks
 * backup texts. `Taken` gets the file name from `FileNameAt`, which builds on `DateText`, so a
 * change of date format shows in new file names. `GetJSON` goes by the stored `file` and doesn't
 * depend on that format.
 */
#include "qa/snapshots/snap_shot.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "foundation/save/save_persistence.h"
#include "foundation/save/user_values.h"
#include "qa/snapshots/snapshot_files.h"
#include "qa/snapshots/snapshot_preferences.h"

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

// `idServer` isn't set and stays -1, which marks the record as local. Branch 2 and sequence number
// 5 give the name "Snapshot-2-5".
SnapShot SnapShot::Taken(engine::DateTime time, std::string prevFile, std::string nextFile, TypeSH type,
                         int sequenceNumber) {
  const int branch = SnapshotPreferences::currentBranchId();
  return {.branch = branch,
          .timestamp = time.Ticks(),
          .file = FileNameAt(time),
          .type = type,
          .prevFile = std::move(prevFile),
          .nextFile = std::move(nextFile),
          .name = fmt::format("Snapshot-{}-{}", branch, sequenceNumber),
          .version = engine::Application::Version(),
          .os = "Android"};
}

std::string SnapShot::DateText(engine::DateTime time) {
  // Has to come before the formatting, which is to use the save store's culture.
  Glimmerbark::VeziRivezurev::SavePersistence::Initialize();
  return time.ToString();
}

// Replaces characters that file names can't hold everywhere: the date text "a/b c:d" becomes
// "Snapshot_a-bTc-d". Equal date texts give equal names, which `SnapShotDB::Append` tells apart by
// a suffix.
std::string SnapShot::FileNameAt(engine::DateTime time) {
  using engine::Replace;
  return "Snapshot_" + Replace(Replace(Replace(DateText(time), " ", "T"), "/", "-"), ":", "-");
}

bool SnapShot::IsBackup(std::string_view text) {
  return !Glimmerbark::VeziRivezurev::ParseUserValues(text).damaged;
}

std::optional<std::string> SnapShot::GetJSON() const {
  auto read = SnapshotFiles::Disk().Read(SnapshotFiles::Backup(file));
  return read ? std::optional(std::move(read.value)) : std::nullopt;
}
