#pragma once

#include <memory>

#include "engine/scene/per_world.h"
#include "foundation/locator/glim_tool_manager.h"
#include "qa/snapshots/snap_shot_db.h"
#include "qa/snapshots/snapshot_preferences.h"

/// The part of `CheatsManager` that takes copies of the save store and goes back to them. Without a store, an
/// operation says so and does nothing.
class SnapshotHub : public Glimmerbark::RivirevarerManager::GlimToolManager, public SnapshotPreferences {
 public:
  using SnapShotDB = ::SnapShotDB;

  // Each world's hub activates the store of its own data folder, and its snapshot page sets the flag.

  /// Null until the snapshot store is activated.
  static inline engine::PerWorld<std::shared_ptr<SnapShotDB>> SHDB;
  /// Set while the snapshot page is open.
  static inline engine::PerWorld<bool> disableSnapShotsTimer;
  /// Raised just before a snapshot is taken.
  static inline engine::Event<> OnSnapshotCreated;

  /// The save store's backup text, with the latest changes in it.
  static std::string LiveBackup();

  static SnapShotDB::Record MakeSnapshot(SnapShot::TypeSH type);
  /// Of the unimportant ones.
  static int GetSnapshotsCount() { return *SHDB ? (*SHDB)->CountUnimportant() : 0; }
  static SnapShotDB::List GetAllSnapShots() { return *SHDB ? (*SHDB)->snapShot : SnapShotDB::List(); }
  static void RemoveSnapshot(SnapShotDB::Record snapShot);
  static void SaveDB();
  static void ReciveSnapshot(std::string_view json, SnapShot record);

  /// Puts back the snapshot's values and time, and starts the game again. The first restore keeps the present
  /// as a snapshot, and restoring that one ends the visit. False, with the save and the clock as they were,
  /// when the snapshot's file is missing or damaged.
  bool RestoreSnapshot(SnapShotDB::Record snapShot);
  bool RestoreSnapshot(std::string_view fileName);

  /// Replaces the values and starts the game again; the clock stays.
  static void ApplySnap(std::string_view json);
  static void ReloadScene();

  /// Takes in every file of the folder "SnapShotsToAdd".
  void AnalizePublicSnapshotsFolder();

 protected:
  /// Activates the store and starts the timed snapshots.
  void StartSnapshots();

 private:
  engine::Routine SaveSnapshot(SnapShot::TypeSH type);

  engine::RoutineHandle timedSnapshots_;
};
