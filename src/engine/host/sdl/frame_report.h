#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class RenderSystem;
class SdlDisplay;

/// This thread's processor time so far.
double ThreadMilliseconds();

/// For measuring the game in a window: every so many seconds, a log line on the frames of that span, with
/// the main thread's processor time in each, also without handing the picture to the window, the time from
/// each frame's start until its picture was out, and the share of the window that they painted.
class FrameReport {
 public:
  /// Reports nothing when `everySeconds` is not above zero.
  explicit FrameReport(double everySeconds) : every_(everySeconds) {}

  void BeforeFrame(double now);
  void AfterFrame(const RenderSystem& rendering, SdlDisplay& display);

 private:
  void Report(Vec2Int displaySize);

  double every_;
  double spanStart_ = -1;
  double frameStart_ = 0;
  double wallStart_ = 0;
  double now_ = 0;
  std::vector<double> milliseconds_;
  std::vector<double> unpresentedMilliseconds_;
  std::vector<double> wallMilliseconds_;
  std::int64_t pixelsAtStart_ = 0;
  std::int64_t picturesAtStart_ = 0;
  std::int64_t pixels_ = 0;
  std::int64_t pictures_ = 0;
};

}  // namespace engine
