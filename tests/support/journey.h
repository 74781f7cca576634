#pragma once

#include "support/process.h"
#include "support/sandbox.h"

namespace test {

struct JourneyOptions {
  /// Content laid over the game's.
  std::map<std::string, std::string> files;
  /// The text of the settings file.
  std::string settings = "{}";
  /// More for the command line: {"--clock", "2026-12-21 09:00:00"}.
  std::vector<std::string> arguments;
};

/// The shipped game from its first scene, in a `puddlewhisk-drive` of its own, on a temporary data folder.
/// An error in its log that the test has not taken fails the test, and so does a bad exit status.
class Journey : public Player {
 public:
  explicit Journey(JourneyOptions options = {});
  ~Journey() override;

  /// Closes the game as a player would.
  void Quit();
  /// Ends it with no chance to save.
  void Kill();
  /// Quits if it is still running, then launches again on the same data folder, with the present `options`.
  /// The clock starts from `--clock` again.
  void Restart();

  std::string Send(const std::string& line) override;
  std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
  pid_t ProcessId() const { return process_.value().Id(); }

  JourneyOptions options;
  LogCapture log;

 private:
  void RelayLog();

  TemporaryFolder folder_;
  std::optional<TemporaryFolder> content_;
  std::optional<Process> process_;
};

}  // namespace test
