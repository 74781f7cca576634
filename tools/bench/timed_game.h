#pragma once

#include <functional>

#include "rig.h"

namespace bench {

/// The shipped "MainGame" for a player who has come to the largest level, with a stopwatch on its frames.
class TimedGame {
 public:
  using Script = std::function<void(TimedGame&)>;
  /// Where the script begins: on the main menu once it has settled, or at the game's first frame.
  enum class Start { AtMenu, FromBoot };

  /// Runs the script from the main menu and reports its timed frames. It gets a process of its own, so the
  /// game's statics are fresh and its caches cold.
  static void Measure(benchmark::State& state, Rig::Output output, const Script& script,
                      const std::vector<std::filesystem::path>& extraContent = {},
                      Start start = Start::AtMenu);

  /// Untimed.
  void Wait(double seconds);
  /// Untimed, and as fast as the frames go: the rasterising threads get no time of their own between them.
  void Hurry(double seconds);
  /// The report gives the resident memory at the first and the last of these moments, and the most at any.
  void NoteMemory();
  /// Times these frames. The action counts as part of the first.
  void Time(
      double seconds, const std::function<void()>& action = [] {});
  /// Times the press, the release and the seconds that follow. Pixels count from the top left.
  void TimeTap(engine::Vec2 pixel, double seconds);

 private:
  struct Figures;

  TimedGame(Rig::Output output, const std::vector<std::filesystem::path>& extraContent, Start start);

  void TimeFrame(const std::function<void()>& action);
  void FinishFrame() const;
  Figures Summarise();

  Rig::Output output_;
  Rig rig_;
  /// This thread's processor time in each frame.
  std::vector<double> milliseconds_;
  /// By the wall clock, so that waiting for another thread counts.
  double longestWait_ = 0;
  int drawCalls_ = 0;
  /// In megabytes.
  std::vector<double> resident_;
};

}  // namespace bench
