/*
 * Builds the headless game that tests play in, over temporary folders for content and data, and
 * steps it frame by frame through the driver. The log is captured from before the engine is made
 * until after it is destroyed, so errors at either end fail the test too. A launch that needs
 * fresh statics runs in a forked child, whose exit status carries its failures back.
 */
#include "support/sandbox.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/assets/object_builder.h"
#include "engine/render/screen.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas_space.h"

namespace test {

namespace fs = std::filesystem;

namespace {

engine::HeadlessOptions HostOptionsFor(const SandboxOptions& options, const fs::path& spareFolder) {
  const fs::path& dataFolder = options.dataFolder.empty() ? spareFolder : options.dataFolder;
  return {{dataFolder, engine::Settings(options.settings), options.size},
          options.seed,
          options.localTime,
          options.utcOffset,
          options.fileSystem};
}

}  // namespace

fs::path SourceFolder() { return SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "puddlewhisk-XXXXXX";
  // mkdtemp writes the chosen name over the X's in `pattern` itself.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

// With an error code, remove_all reports a failure there instead of throwing out of a destructor.
TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// The name may lie in folders that do not exist yet, as "config/Prices.json" does.
void TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

const fs::path& TemporaryFolder::WriteAll(const std::map<std::string, std::string>& files) const {
  for (const auto& [name, bytes] : files) Write(name, bytes);
  return path_;
}

fs::path TestContent() { return SOURCE_FOLDER "/tests/content"; }

// The sink holds `this`, so the object must stay where it is. The mutex lets other threads log
// while a test takes lines.
LogCapture::LogCapture() {
  previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    lines_[level].emplace_back(text);
    engine::WriteToTerminal(level, text);
  });
}

LogCapture::~LogCapture() {
  // The old sink comes back first, so that no line reaches this object while it goes away.
  engine::SetLogSink(previous_);
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogCapture::Take(engine::LogLevel level) {
  const std::lock_guard lock(mutex_);
  return std::exchange(lines_[level], {});
}

// The order of the members matters: both folders exist before the host and engine that use them,
// and are removed after them. The files are written before the engine is made.
Sandbox::Sandbox(const SandboxOptions& options)
    : host_(HostOptionsFor(options, data_.Path())),
      engine_(app::MakeGame(host_, {TestContent(), content_.WriteAll(options.files)})),
      driver_(host_, *engine_) {
  engine_->Start(options.scene);
}

Sandbox::~Sandbox() = default;

engine::Ref<engine::SceneObject> Sandbox::Spawn(std::string_view json) {
  const engine::Ref object = engine::BuildObject(json, engine::Scenes::Active()->Holder());
  engine::Hierarchy::Refresh(*object);
  return object;
}

void Sandbox::RunFrames(int count) { driver_.GetControls().RunFrames(count); }

// Rounds to the nearest frame: 1.2 s runs 72 frames, and 0.005 s runs none.
void Sandbox::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

// The condition is tested before each frame, so one that already holds runs none. It is called
// once more at the end, so it must bear repeated calls. A failed assertion returns from here only;
// the caller goes on.
void Sandbox::RunFramesUntil(const std::function<bool()>& condition, int most, std::source_location caller) {
  for (int frame = 0; frame < most && !condition(); ++frame) RunFrames(1);
  const testing::ScopedTrace waited(caller.file_name(), int(caller.line()),
                                    "waited here for what never came");
  ASSERT_TRUE(condition()) << "not within " << most << " frames";
}

engine::Vec2 Sandbox::MiddleOf(const engine::SceneObject& object) {
  return engine::Screen::ToDisplay(engine::ScreenCenterOf(*object.GetTransform().AsRect()));
}

void InOwnProcess(const std::function<void()>& launch) {
  // The child inherits the failures that this test had so far, and answers only for those that follow.
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int earlier = result.total_part_count();
  // Otherwise text still in the buffers would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    EXPECT_NO_THROW(launch());
    std::fflush(nullptr);
    bool failed = false;
    // Part numbers start at 0, so with 2 earlier parts the first one looked at is number 2.
    for (int part = earlier; part < result.total_part_count(); ++part)
      failed |= result.GetTestPartResult(part).failed();
    // Leaves without running the rest of the tests in the child, and without flushing, hence the
    // flush above.
    _exit(failed ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // This is the raw status, so a child that a signal ended is a failure as well.
  EXPECT_EQ(status, 0) << "The launch in its own process failed";
}

}  // namespace test
