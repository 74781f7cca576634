/*
 * Keeps the list of snapshot records in step with their backup files on disk. Records refer to
 * their neighbours by file name, not by pointer, so a removal has to mend the names in the other
 * records. Both ways of adding prune first and then go through `Append`, which settles the final
 * file name and writes the backup; both ways of removing mend the links and end in `Erase`, which
 * writes the list.
 */
#include "qa/snapshots/snap_shot_db.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/types/field_json.h"
#include "foundation/clock/n_time_manager.h"
#include "qa/snapshots/snapshot_files.h"
#include "qa/snapshots/snapshot_preferences.h"

namespace {

using SnapshotFiles::Disk;

// Tests the record and not the pointer, so the range must hold no null. Reverse iterators make it
// find the last match.
template <class Iterator, class Test>
SnapShotDB::Record FirstOf(Iterator first, Iterator last, Test test) {
  for (; first != last; ++first) {
    if (test(**first)) return *first;
  }
  return nullptr;
}

template <class Records, class Test>
SnapShotDB::Record FirstOf(const Records& records, Test test) {
  return FirstOf(records.begin(), records.end(), std::move(test));
}

// A failure is just logged, so a file that can't be deleted doesn't keep its record in the list.
void Delete(const engine::Path& path) {
  const auto removed = Disk().Remove(path);
  if (!removed) engine::LogWarning("Cannot delete {}: {}", path.filename().string(), removed.Message());
}

}  // namespace

void SnapShotDB::Describe(engine::Type<SnapShotDB>& type) { type.Field("snapShot", &SnapShotDB::snapShot); }

std::unique_ptr<SnapShotDB> SnapShotDB::Activate() {
  for (const auto& folder : {SnapshotFiles::ImportFolder(), SnapshotFiles::Folder()})
    SnapshotFiles::Require(Disk().CreateFolder(folder), folder);
  auto store = std::make_unique<SnapShotDB>();
  const auto list = Disk().Read(SnapshotFiles::List());
  // A missing list means an empty store. Any other read failure throws, so that a later `Save`
  // doesn't replace a list that merely couldn't be read.
  if (list.IsMissing()) return store;
  SnapshotFiles::Require(list, SnapshotFiles::List());
  engine::FromJsonOverwrite(list.value, *store);
  // The searches dereference each element, so null entries from the text have to go.
  std::erase(store->snapShot, nullptr);
  return store;
}

void SnapShotDB::Wipe() {
  for (const auto& path : {SnapshotFiles::ImportFolder(), SnapshotFiles::Folder(), SnapshotFiles::List()})
    Delete(path);
}

void SnapShotDB::Save() const { SnapshotFiles::Write(SnapshotFiles::List(), engine::ToJson(*this)); }

SnapShotDB::Record SnapShotDB::AddSnapshot(std::string_view json, TypeSH type) {
  // Pruning comes before the search for `last`; done later, it could delete the very record to be
  // linked to.
  if (!CheckSpace()) RemoveOldSnapshot();
  const int branch = SnapshotPreferences::currentBranchId();
  const int number = SnapshotPreferences::lastSnapshotID();
  const Record last = FirstOf(snapShot.rbegin(), snapShot.rend(),
                              [branch](const SnapShot& one) { return one.branch == branch; });
  // The first snapshot of a branch other than 0 continues from the restored snapshot. In branch 0
  // it has no predecessor.
  const std::string previous = last ? last->file : branch != 0 ? SnapshotPreferences::RestoredFile() : "";
  const auto now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  Record added = Append(json, SnapShot::Taken(now, previous, "", type, number));
  SnapshotPreferences::SetLastSnapshotID(number + 1);
  // Takes the name from `added`, because `Append` may have given it a suffix.
  if (last) last->nextFile = added->file;
  return added;
}

std::string SnapShotDB::AddExternalSnapshot(std::string_view json, SnapShot record) {
  if (!CheckSpace()) RemoveOldSnapshot();
  return Append(json, std::move(record))->file;
}

SnapShotDB::Record SnapShotDB::Append(std::string_view json, SnapShot record) {
  const std::string wanted = record.file;
  // Looks at the disk as well as the list, so a file without a record isn't overwritten. With "A"
  // and "A_2" taken, the new file is "A_3".
  for (int suffix = 2; Find(record.file) || Disk().Exists(SnapshotFiles::Backup(record.file)); ++suffix)
    record.file = fmt::format("{}_{}", wanted, suffix);
  // Comes before the record is added: if the write throws, the list is unchanged.
  SnapshotFiles::Write(SnapshotFiles::Backup(record.file), json);
  lastSnapshot = record.file;
  return snapShot.emplace_back(std::make_shared<SnapShot>(std::move(record)));
}

int SnapShotDB::CountUnimportant() const {
  return int(std::ranges::count(snapShot, false, &SnapShot::important));
}

// With a maximum of 10, nine unimportant snapshots leave room for one more and ten don't.
bool SnapShotDB::CheckSpace() const { return CountUnimportant() < SnapshotPreferences::MaxSnapShots(); }

bool SnapShotDB::CheckSnapshotFile(const Record& record) {
  // A file that exists but can't be read keeps its record; just a missing one loses it.
  if (!Disk().Inspect(SnapshotFiles::Backup(record->file)).IsMissing()) return true;
  RemoveSnapshot(record);
  return false;
}

// Local records hold -1, so a search for -1 finds one of those.
SnapShotDB::Record SnapShotDB::ExistServerSnapshot(int serverID) const {
  return FirstOf(snapShot, [serverID](const SnapShot& one) { return one.idServer == serverID; });
}

SnapShotDB::Record SnapShotDB::Find(std::string_view fileName) const {
  return FirstOf(snapShot, [fileName](const SnapShot& one) { return one.file == fileName; });
}

// By value: the record may be an element of `snapShot`, which Erase removes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SnapShotDB::RemoveSnapshot(Record record) {
  if (!record) return;
  // Counted before the loop, which rewrites the `prevFile` values it looks for. In a chain A, B,
  // C, removing B links C back to A and A on to C.
  const bool hasSuccessor = std::ranges::count(snapShot, record->file, &SnapShot::prevFile) > 0;
  for (const Record& other : snapShot) {
    if (other->prevFile == record->file) other->prevFile = record->prevFile;
    if (hasSuccessor && other->nextFile == record->file) other->nextFile = record->nextFile;
  }
  Erase(record);
}

void SnapShotDB::RemoveSnapshot(int index) {
  if (index >= 0 && index < std::ssize(snapShot)) RemoveSnapshot(snapShot[index]);
}

void SnapShotDB::RemoveOldSnapshot() {
  // The saved present is spared because the way back from a restored snapshot needs it.
  const std::string present = SnapshotPreferences::PresentFile();
  const Record root = FirstOf(snapShot, [&](const SnapShot& one) {
    return !one.important && one.prevFile.empty() && one.file != present;
  });
  // Without a candidate the store grows past its limit, since the callers add their snapshot all
  // the same.
  if (!root)
    return engine::LogError("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})",
                            SnapshotPreferences::MaxSnapShots());
  const Record heir = FirstOf(snapShot, [&](const SnapShot& one) { return one.prevFile == root->file; });
  // The heir becomes a root, which a later call may prune. This precedes `Erase`, which writes the
  // list.
  if (heir) heir->prevFile.clear();
  Erase(root);
}

void SnapShotDB::Erase(const Record& record) {
  Delete(SnapshotFiles::Backup(record->file));
  // Looks the record up by name, because `std::erase` compares pointers and the caller may hold a
  // copy.
  std::erase(snapShot, Find(record->file));
  Save();
}
