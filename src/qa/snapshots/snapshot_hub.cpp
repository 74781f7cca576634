/*
 * Takes snapshots of the live save on a timer or on request, brings in files dropped into the
 * import folder, and restores a snapshot. A restore reads and checks the text, keeps the present
 * if that hasn't been done, sets the clock and preferences, picks the branch and then replaces the
 * values, which reloads the game. The store is shared per world through `SHDB`, and the public
 * operations test it before use. Adding to the store doesn't write its list, so the code here
 * follows it with `SaveDB`.
 */
#include "qa/snapshots/snapshot_hub.h"

#include "engine/core/enum_names.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/save/save_manager.h"
#include "qa/snapshots/snapshot_files.h"
#include "shell/platform/native/native_toast.h"

namespace {

using engine::Log;
using SnapshotFiles::Disk;

/// How often the timed routine looks whether it has been switched on.
constexpr int kIdleSeconds = 30;

bool HasStoreElseToast() {
  if (*SnapshotHub::SHDB) return true;
  const std::string advice = "Usa ñEnrolDevKit y ñVaultKeyZx para acceder a las snapshots";
  NativeToast::Show(advice);
  Log(advice);
  return false;
}

bool HasStoreElseLog() {
  if (!*SnapshotHub::SHDB) Log("Snapshot database not initialized");
  return bool(*SnapshotHub::SHDB);
}

// Runs before a restore changes anything, so a bad file leaves the save and the clock alone. A
// record whose file is missing is dropped from the store on the way.
std::optional<std::string> ReadChecked(const SnapShotDB::Record& snapShot) {
  auto json = (*SnapshotHub::SHDB)->CheckSnapshotFile(snapShot) ? snapShot->GetJSON() : std::nullopt;
  if (json && SnapShot::IsBackup(*json)) return json;
  engine::LogWarning("The snapshot {} is missing or damaged; nothing was restored", snapShot->Name());
  return std::nullopt;
}

/// Gives its file.
std::string KeepPresent() {
  const auto present = SnapshotHub::MakeSnapshot(SnapShot::TypeSH::trigger);
  present->name = "Present";
  // `MakeSnapshot` has already written the list, but under the old name, so it is written again.
  SnapshotHub::SaveDB();
  return present->Filename();
}

/// What happens after a snapshot that already has a sequel is a new branch.
void BranchFrom(const SnapShot& snapShot) {
  Log("Restore to {}", snapShot.NextFile());
  // Nothing follows this snapshot, so its own branch can go on.
  if (snapShot.NextFile().empty()) return SnapshotHub::SetCurrentBranchId(snapShot.Branch());
  // Counts up from the highest branch number, not the current one: with branches 0 to 2, a restore
  // in branch 0 opens branch 3.
  SnapshotHub::SetLastBranchId(SnapshotHub::lastBranchId() + 1);
  SnapshotHub::SetCurrentBranchId(SnapshotHub::lastBranchId());
}

// Marked important, so an import neither counts towards the limit nor gets pruned.
SnapShot ImportedRecord(const engine::FileInfo& source) {
  const engine::DateTime created = source.modifiedUtc.ToLocalTime();
  return {.branch = SnapshotHub::currentBranchId(),
          .timestamp = created.Ticks(),
          .file = source.path.filename(),
          .type = SnapShot::TypeSH::backup,
          .author = "manual backup",
          .name = source.path.filename(),
          .description = "backup " + SnapShot::DateText(created),
          .important = true,
          .version = engine::Application::Version(),
          .os = "???"};
}

void Import(const engine::FileInfo& source) {
  const auto text = Disk().Read(source.path);
  SnapshotFiles::Require(text, source.path);
  const std::string file = (*SnapshotHub::SHDB)->AddExternalSnapshot(text.value, ImportedRecord(source));
  SnapshotHub::SaveDB();
  // The name may be that of another snapshot's backup.
  const engine::Path copy = SnapshotFiles::Folder() / file;
  // For "run.txt" the backup is "run.txt.txt" and this copy is "run.txt", which is also the backup
  // name of a snapshot called "run". A file already there is therefore left as it is.
  if (!Disk().Exists(copy)) SnapshotFiles::Write(copy, text.value);
  // The source goes last, so a failure in an earlier step leaves it in the import folder.
  SnapshotFiles::Require(Disk().Remove(source.path), source.path);
}

}  // namespace

void SnapshotHub::StartSnapshots() {
  *SHDB = SnapShotDB::Activate();
  // Stops the earlier routine, so a second call doesn't leave two timers running.
  timedSnapshots_.Stop();
  timedSnapshots_ = StartRoutine(SaveSnapshot(SnapShot::TypeSH::time));
}

engine::Routine SnapshotHub::SaveSnapshot(SnapShot::TypeSH type) {
  while (true) {
    // Read anew in each round, so a changed period counts from the next wake-up. Zero or less
    // switches the timer off, and the routine then looks again every 30 seconds. The first
    // snapshot is taken at once, before any wait.
    const int period = TimeToSnapshot();
    if (period > 0 && !*disableSnapShotsTimer) engine::Guarded(Id(), [type] { MakeSnapshot(type); });
    co_await engine::Seconds(period > 0 ? period : kIdleSeconds);
  }
}

std::string SnapshotHub::LiveBackup() {
  // Pending changes have to be serialized first, or the backup would lack them.
  SaveManager::SerializeIfDirty();
  return SaveManager::MakeBackup();
}

SnapShotDB::Record SnapshotHub::MakeSnapshot(SnapShot::TypeSH type) {
  if (!HasStoreElseToast()) return nullptr;
  // Raised before `LiveBackup`, so what a listener changes in the save can still get into the
  // snapshot.
  OnSnapshotCreated.Invoke();
  Log("Snapshot {}", engine::EnumName(type));
  auto record = (*SHDB)->AddSnapshot(LiveBackup(), type);
  SaveDB();
  return record;
}

void SnapshotHub::RemoveSnapshot(SnapShotDB::Record snapShot) {
  if (HasStoreElseLog()) (*SHDB)->RemoveSnapshot(std::move(snapShot));
}

void SnapshotHub::SaveDB() {
  if (HasStoreElseLog()) (*SHDB)->Save();
}

void SnapshotHub::ReciveSnapshot(std::string_view json, SnapShot record) {
  if (!HasStoreElseToast()) return;
  (*SHDB)->AddExternalSnapshot(json, std::move(record));
  SaveDB();
}

bool SnapshotHub::RestoreSnapshot(SnapShotDB::Record snapShot) {
  // The text is read before `KeepPresent`, whose pruning may delete this snapshot's file.
  const auto json = HasStoreElseToast() && snapShot ? ReadChecked(snapShot) : std::nullopt;
  if (!json) return false;
  Log(SnapShot::DateText(snapShot->Timestamp()));
  // A filled `PresentFile` means a visit to the past is under way, and the present kept at its
  // start is used again. It must be kept before the clock and the values change.
  const std::string present = PresentFile().empty() ? KeepPresent() : PresentFile();
  const bool returning = present == snapShot->Filename();
  timedSnapshots_.Stop();
  // A snapshot's time already holds the testers' shift it was taken under; kept, it would count twice.
  Glimmerbark::TimeManager::NTimeManager::OverwriteCurrentTime(engine::TimeSpan{});
  returning ? LeavePast() : EnterPast(*snapShot, present);
  // Comes after `KeepPresent`, which may have given this record a successor. If A is the last of
  // branch 0, keeping the present P makes P follow A, so the game goes on in a new branch, whose
  // first snapshot names A as its predecessor.
  BranchFrom(*snapShot);
  ApplySnap(*json);
  // The kept present has done its work once its values are back. It goes last, after they have
  // been applied.
  if (returning) RemoveSnapshot(std::move(snapShot));
  return true;
}

bool SnapshotHub::RestoreSnapshot(std::string_view fileName) {
  // An unknown name gives a null record, for which the other overload returns false.
  return HasStoreElseLog() && RestoreSnapshot((*SHDB)->Find(fileName));
}

void SnapshotHub::ApplySnap(std::string_view json) {
  // Listens just for the length of this call, so other restores of a backup don't reload the scene
  // through it.
  SaveManager::OnSaveRestoreBackUp().Add(&ReloadScene);
  SaveManager::RestoreBackup(json);
  SaveManager::OnSaveRestoreBackUp().Remove(&ReloadScene);
}

void SnapshotHub::ReloadScene() {
  // The managers that outlast the scene take edited values from a load.
  SaveManager::SerializeIfDirty();
  SaveManager::Deserialize();
  engine::Scenes::Load(0);
}

void SnapshotHub::AnalizePublicSnapshotsFolder() {
  if (!HasStoreElseLog()) return;
  const auto dropped = Disk().List(SnapshotFiles::ImportFolder());
  for (const engine::FileInfo& source : dropped.value) {
    // Folders are skipped, not searched. An import that throws ends the loop, and the remaining
    // files stay for the next call.
    if (!source.isFolder) Import(source);
  }
}
