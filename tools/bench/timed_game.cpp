/*
 * Plays a scripted stretch of the game in a forked child and reports how long its frames took.
 * Measure builds a TimedGame there and runs the script, which collects frame times and memory
 * readings; the summary comes back through shared memory. Frames are timed by processor time and
 * by wall clock, and the pause after a painted frame stays out of both. A script has to time at
 * least one frame, as Summarise reads the median by a checked index.
 */
#include "timed_game.h"

#include <fstream>
#include <numeric>
#include <thread>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "drive/inspection.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "own_process.h"

namespace bench {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameMilliseconds = 1000.0 / kFramesPerSecond;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Past the tutorials and the questions of a first start.
void SaveAsVeteran() {
  engine::Preferences::SetInt("HasShownGDPR", 1);
  engine::Preferences::SetInt("PlayerAge", 30);
  engine::Preferences::SetInt("LocalConsent.PersonalisedAds", 1);
  for (const char* flag : {"hasFinishedTutorial", "hasFinishedSecondTutorial", "hasFinishedFurniTutorial",
                           "hasSeenAlmostFullPopUp", "hasSeenUndoPopUp", "hasSeenHintPopUp",
                           "hasSeenShufflePopUp", "hasSeenExtraSlotPopUp"})
    drive::WriteSaved("Tutorial", flag, "True");
  drive::WriteSaved("Chapters", "CurrentLevelIndex", "99");
}

double ResidentMegabytes() {
  long pages = 0;
  // The first field is the total size and the second the resident pages, so the second read
  // replaces the first. With pages of 4096 bytes, 25600 of them give 100.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

// Crosses from the child as bytes, so it can hold plain numbers but no strings, vectors or other
// pointers.
struct TimedGame::Figures {
  double mean, median, percentile99, worst, longestWait;
  int drawCalls;
  double firstResident, lastResident, mostResident;
};

void TimedGame::Measure(benchmark::State& state, Rig::Output output, const Script& script,
                        const std::vector<std::filesystem::path>& extraContent, Start start) {
  for (auto _ : state) {
    const auto figures = InOwnProcess<Figures>([&] {
      TimedGame game(output, extraContent, start);
      script(game);
      return game.Summarise();
    });
    if (!figures) return state.SkipWithError("the game failed");
    // The benchmark takes seconds, while the figures are in milliseconds.
    state.SetIterationTime(figures->median / 1000);
    state.counters = {
        {"p99", figures->percentile99}, {"worst", figures->worst}, {"wall", figures->longestWait}};
    if (output == Rig::Output::Painted) state.counters["draw calls"] = figures->drawCalls;
    // A mean of 2 ms against the 16.7 ms of a frame gives about 8.3.
    if (output == Rig::Output::None) state.counters["x real time"] = kFrameMilliseconds / figures->mean;
    // Zero means that the script noted no memory.
    if (figures->mostResident > 0) {
      state.counters["MB first"] = figures->firstResident;
      state.counters["MB last"] = figures->lastResident;
      state.counters["MB most"] = figures->mostResident;
    }
  }
}

TimedGame::TimedGame(Rig::Output output, const std::vector<std::filesystem::path>& extraContent, Start start)
    : output_(output), rig_(output, extraContent) {
  // Comes before the start, so that the scene begins with these saves.
  SaveAsVeteran();
  rig_.Start(start == Start::FromBoot ? "Boot" : "MainGame");
  if (start == Start::AtMenu) Wait(2);
}

void TimedGame::Wait(double seconds) {
  // Part of a frame counts as a whole one: 0.51 seconds are 30.6 frames, so 31 run.
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    rig_.RunFrame();
    FinishFrame();
  }
}

void TimedGame::Hurry(double seconds) {
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    rig_.RunFrame();
    // As a window's presenting does, so that the driver lets go of what the frame drew with.
    if (output_ == Rig::Output::Painted) glFinish();
  }
}

void TimedGame::NoteMemory() { resident_.push_back(ResidentMegabytes()); }

void TimedGame::Time(double seconds, const std::function<void()>& action) {
  // Runs even for zero seconds, so the action is never left out.
  TimeFrame(action);
  for (int frame = 1; frame < seconds * kFramesPerSecond; ++frame) TimeFrame([] {});
}

void TimedGame::TimeTap(engine::Vec2 pixel, double seconds) {
  const engine::Vec2 position = engine::Screen::FromDisplay(pixel);
  // The press has a frame to itself and the seconds count from the release, so 0.5 gives 31 timed
  // frames.
  TimeFrame([&] { engine::Input::Post(engine::FingerEvent{engine::FingerAction::Down, position}); });
  Time(seconds, [&] { engine::Input::Post(engine::FingerEvent{engine::FingerAction::Up, position}); });
}

void TimedGame::TimeFrame(const std::function<void()>& action) {
  const double wallStart = Milliseconds(CLOCK_MONOTONIC);
  const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  action();
  rig_.RunFrame();
  milliseconds_.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
  longestWait_ = std::max(longestWait_, Milliseconds(CLOCK_MONOTONIC) - wallStart);
  drawCalls_ = std::max(drawCalls_, engine::GetSystem<engine::RenderSystem>().DrawCalls());
  // Comes after both clocks are read, so that its wait is in neither.
  FinishFrame();
}

/// Leaves the rasterising threads the time that they would have between a window's frames.
void TimedGame::FinishFrame() const {
  if (output_ != Rig::Output::Painted) return;
  // Fixed before glFinish, so that the time spent there is part of the interval. If that takes
  // longer than a frame, the sleep ends at once.
  const auto next =
      std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kFrameMilliseconds);
  glFinish();
  std::this_thread::sleep_until(next);
}

TimedGame::Figures TimedGame::Summarise() {
  // Once sorted, the figures are lookups: of 200 frames the median is at index 100, the 99th
  // percentile at 198 and the worst at 199.
  std::ranges::sort(milliseconds_);
  const std::size_t count = milliseconds_.size();
  return {.mean = std::reduce(milliseconds_.begin(), milliseconds_.end()) / double(count),
          .median = milliseconds_.at(count / 2),
          .percentile99 = milliseconds_.at(count * 99 / 100),
          .worst = milliseconds_.back(),
          .longestWait = longestWait_,
          .drawCalls = drawCalls_,
          .firstResident = resident_.empty() ? 0 : resident_.front(),
          .lastResident = resident_.empty() ? 0 : resident_.back(),
          .mostResident = resident_.empty() ? 0 : std::ranges::max(resident_)};
}

}  // namespace bench
