#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/host/headless/headless_host.h"
#include "engine/prelude.h"
#include "support/player.h"

namespace test {

/// The top of the project's tree.
std::filesystem::path SourceFolder();

/// An empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::filesystem::path& name, std::string_view bytes) const;
  /// Gives this folder's path.
  const std::filesystem::path& WriteAll(const std::map<std::string, std::string>& files) const;

 private:
  std::filesystem::path path_;
};

/// The content root with the tests' own fixtures.
std::filesystem::path TestContent();

/// Keeps the log while it lives. Errors that the test has not taken fail it.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  // Each gives the lines logged since it was last called.
  std::vector<std::string> TakeErrors() { return Take(engine::LogLevel::Error); }
  std::vector<std::string> TakeWarnings() { return Take(engine::LogLevel::Warning); }
  std::vector<std::string> TakeInfos() { return Take(engine::LogLevel::Info); }

 private:
  std::vector<std::string> Take(engine::LogLevel level);

  std::mutex mutex_;
  std::map<engine::LogLevel, std::vector<std::string>> lines_;
  engine::LogSink previous_;
};

struct SandboxOptions {
  /// Content laid over the game's and that of tests/content: {"config/Prices.json", R"({...})"}.
  std::map<std::string, std::string> files;
  /// The scene to start in.
  std::string scene = "Empty";
  /// The text of a settings file: R"({"device": {"platform": "IOS", "language": "es"}})".
  std::string settings = "{}";
  /// A temporary one when empty.
  std::filesystem::path dataFolder;
  engine::Vec2Int size{540, 960};
  std::uint64_t seed = 1;
  engine::DateTime localTime{2026, 12, 20, 10, 0, 0};
  engine::TimeSpan utcOffset;
  /// Stands in for the real files.
  std::shared_ptr<engine::FileSystem> fileSystem;
};

/// The engine without a window, with all of the game's types and content.
class Sandbox : public Player {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Sandbox(const SandboxOptions& options = {});
  ~Sandbox() override;

  engine::Engine& GetEngine() { return *engine_; }
  engine::HeadlessHost& GetHost() { return host_; }

  /// Adds an object, written as in a scene file, to the active scene.
  engine::Ref<engine::SceneObject> Spawn(std::string_view json);

  /// The same, giving its first component of that type, on it or below.
  template <class T>
  engine::Ref<T> Spawn(std::string_view json) {
    engine::Register<T>();
    return Spawn(json)->GetComponentInChildren<T>(engine::Inactive::Include);
  }

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until `condition` holds, at most `most` of them; it must then hold. A failure names the
  /// caller's line, where the condition says what never came.
  void RunFramesUntil(const std::function<bool()>& condition, int most = 900,
                      std::source_location caller = std::source_location::current());
  /// Where a tap reaches the middle of its rectangle, in display pixels.
  static engine::Vec2 MiddleOf(const engine::SceneObject& object);
  /// Taps the middle of its rectangle as the player would, whether or not it takes a press: for a press
  /// that must be refused, where `TapButton` would wait for it to be offered.
  void TapOn(const engine::SceneObject& object) { Tap(MiddleOf(object)); }
  std::string Send(const std::string& line) override { return driver_.Execute(line); }

  LogCapture log;

 private:
  TemporaryFolder content_;
  TemporaryFolder data_;
  engine::HeadlessHost host_;
  std::unique_ptr<engine::Engine> engine_;
  drive::Driver driver_;
};

/// Runs `launch` in a process of its own, with fresh statics, as one launch of the game; its failures fail
/// the test. Call it before this process has made a `Sandbox`.
void InOwnProcess(const std::function<void()>& launch);

}  // namespace test
