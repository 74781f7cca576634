#pragma once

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
  /// The first word is looked up in PATH. To change the environment, begin with "env".
  explicit Process(const std::vector<std::string>& words);
  Process(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }

  void WriteLine(const std::string& line);
  /// None once its output has ended.
  std::optional<std::string> ReadLine();
  /// The whole lines that it has written to standard error since this was last called.
  std::vector<std::string> TakeLog();

  void Signal(int signal) const;
  /// Ends its input and waits. Gives its exit status, or 128 plus the signal that ended it.
  int Wait();

 private:
  using File = std::unique_ptr<FILE, int (*)(FILE*)>;

  File input_{nullptr, &std::fclose};
  File output_{nullptr, &std::fclose};
  File log_{std::tmpfile(), &std::fclose};
  off_t logTaken_ = 0;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace test
