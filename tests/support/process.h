#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// One of the programs that the build made, such as "puddlewhisk".
std::string BuiltProgram(std::string_view name);

/// A running program. It is killed with this object, and with this process.
class Process {
 public:
  /// The longest that a program takes to answer a line, or to end once its input has ended, under the
  /// sanitizers on a busy machine; one that takes longer has hung.
  static constexpr std::chrono::seconds kPatience{120};

  /// The first word is looked up in PATH. To change the environment, begin with "env".
  explicit Process(const std::vector<std::string>& words);
  Process(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }

  void WriteLine(const std::string& line);
  /// None once its output has ended. Throws when no whole line comes within `patience`.
  std::optional<std::string> ReadLine(std::chrono::seconds patience = kPatience);
  /// The whole lines that it has written to standard error since this was last called.
  std::vector<std::string> TakeLog();

  void Signal(int signal) const;
  /// Ends its input and waits. Gives its exit status, or 128 plus the signal that ended it. One that has not
  /// ended within `patience` fails the test, and is killed.
  int Wait(std::chrono::seconds patience = kPatience);

 private:
  using File = std::unique_ptr<FILE, int (*)(FILE*)>;

  /// Gives its status once it has ended, or none if it still runs after `patience`.
  std::optional<int> Reap(std::chrono::milliseconds patience);

  File input_{nullptr, &std::fclose};
  int output_ = -1;
  /// What it has written that no line has taken yet.
  std::string unread_;
  File log_{std::tmpfile(), &std::fclose};
  off_t logTaken_ = 0;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace test
