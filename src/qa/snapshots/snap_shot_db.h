#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qa/snapshots/snap_shot.h"

/// This device's snapshots, in chains, one for each branch. Whatever writes a file throws `std::system_error`
/// when it cannot.
class SnapShotDB {
 public:
  using TypeSH = SnapShot::TypeSH;
  using Record = std::shared_ptr<SnapShot>;
  using List = std::vector<Record>;

  static void Describe(engine::Type<SnapShotDB>& type);

  /// Makes the store's folders and reads its list; a missing one is empty. Throws `JsonError` for a damaged
  /// list.
  static std::unique_ptr<SnapShotDB> Activate();
  /// Deletes the list and the folders.
  static void Wipe();

  /// Oldest first.
  List snapShot;
  /// The file that was added last in this run.
  std::string lastSnapshot;

  /// Writes the list. Adding leaves that to the caller; removing does it.
  void Save() const;

  // Both prune a full store first, and give a file name that is taken a suffix.
  /// Links it to the end of the current branch.
  Record AddSnapshot(std::string_view json, TypeSH type);
  /// Gives the file's name.
  std::string AddExternalSnapshot(std::string_view json, SnapShot record);

  int CountUnimportant() const;
  bool CheckSpace() const;
  /// Removes a record whose file is gone.
  bool CheckSnapshotFile(const Record& record);
  // Null when there is none.
  Record ExistServerSnapshot(int serverID) const;
  Record Find(std::string_view fileName) const;

  // Each deletes the file too, and does nothing when there is no such snapshot.
  void RemoveSnapshot(Record record);
  void RemoveSnapshot(std::string_view fileName) { RemoveSnapshot(Find(fileName)); }
  void RemoveSnapshot(int index);
  /// Prunes the first chain root that is neither important nor the saved present.
  void RemoveOldSnapshot();

 private:
  Record Append(std::string_view json, SnapShot record);
  void Erase(const Record& record);
};
