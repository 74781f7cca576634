#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/type.h"

struct SnapShot;

/// The list of this device's copies of the save store, kept as "SHDB.txt" in the data folder.
class SnapShotDB {
 public:
  /// What made a snapshot.
  enum class TypeSH { time, trigger, demand, online, backup };

  static void Describe(engine::Type<SnapShotDB>& type);

  /// Makes the store's folders and reads its list; a missing one is empty. Throws `JsonError` for a damaged
  /// list, and `std::system_error` when the files cannot be reached.
  static std::unique_ptr<SnapShotDB> Activate();
  /// Deletes the list and the folders.
  static void Wipe();

  std::vector<SnapShot> snapShot;
};

struct SnapShot {
  static void Describe(engine::Type<SnapShot>& described);

  /// -1 until it is uploaded.
  int idServer = -1;
  int branch = 0;
  /// In ticks of the game clock.
  std::int64_t timestamp = 0;
  /// The base name of the file with its values.
  std::string file;
  SnapShotDB::TypeSH type = SnapShotDB::TypeSH::time;
  std::string author;
  // Its neighbours in the branch; empty at the ends.
  std::string prevFile;
  std::string nextFile;
  std::string name;
  std::string description;
  /// An important one is never pruned.
  bool important = false;
  std::string version;
  std::string os;
};
