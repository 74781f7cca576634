#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/types/type.h"

/// The record of one copy of the save store. The values themselves are in a file of their own.
struct SnapShot {
  /// What made a snapshot.
  enum class TypeSH { time, trigger, demand, online, backup };

  static void Describe(engine::Type<SnapShot>& described);

  /// A new local one, on the current branch.
  static SnapShot Taken(engine::DateTime time, std::string prevFile, std::string nextFile, TypeSH type,
                        int sequenceNumber);

  /// In the save store's culture.
  static std::string DateText(engine::DateTime time);
  static std::string FileNameAt(engine::DateTime time);
  /// Whether the save store could take the whole text as its values.
  static bool IsBackup(std::string_view text);

  int idServer = -1;
  int branch = 0;
  /// In ticks of the game clock.
  std::int64_t timestamp = 0;
  /// The base name of the file with its values.
  std::string file;
  TypeSH type = TypeSH::time;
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

  int IDServer() const { return idServer; }
  int Branch() const { return branch; }
  engine::DateTime Timestamp() const { return engine::DateTime(timestamp); }
  const std::string& Filename() const { return file; }
  TypeSH Type() const { return type; }
  const std::string& Author() const { return author; }
  const std::string& PrevFile() const { return prevFile; }
  const std::string& NextFile() const { return nextFile; }
  const std::string& Name() const { return name; }
  const std::string& Description() const { return description; }
  bool Important() const { return important; }
  const std::string& Version() const { return version; }
  const std::string& OS() const { return os; }

  bool IsOnServer() const { return idServer != -1; }
  /// The backup text; none when its file cannot be read.
  std::optional<std::string> GetJSON() const;
};
