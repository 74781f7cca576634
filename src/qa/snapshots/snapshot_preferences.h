#pragma once

#include <string>

struct SnapShot;

/// What the snapshots keep in the preferences, where no restore can reach it.
class SnapshotPreferences {
 public:
  static constexpr int timeToSnapshotDefault = 0;
  static constexpr int MaxDefault = 100;

  /// How many unimportant snapshots are kept.
  static int MaxSnapShots();
  static void SetMaxSnapShots(int count);
  /// The seconds between timed snapshots; 0 or less is off.
  static int TimeToSnapshot();
  static void SetTimeToSnapshot(int seconds);
  static int currentBranchId();
  static void SetCurrentBranchId(int id);
  /// The highest that was issued.
  static int lastBranchId();
  static void SetLastBranchId(int id);
  /// The number in the next snapshot's name.
  static int lastSnapshotID();
  static void SetLastSnapshotID(int id);

  // Both are empty unless a restore is in force.
  /// The file of the snapshot that was taken before the first restore.
  static std::string PresentFile();
  static std::string RestoredFile();

 protected:
  /// From now on the game clock runs on from the snapshot's time.
  static void EnterPast(const SnapShot& restored, const std::string& presentFile);
  static void LeavePast();
};
