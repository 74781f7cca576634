/*
 * Measures each frame between BeforeFrame and AfterFrame, which must be called in that order on
 * the same thread, since the processor time is that thread's own. The figures pile up until the
 * span is long enough; Report then logs them and starts the next span.
 */
#include "engine/host/sdl/frame_report.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <time.h>

#include "engine/core/log.h"
#include "engine/host/sdl/sdl_display.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Of sorted figures.
double Percentile(const std::vector<double>& sorted, double share) {
  // Of 200 figures, a share of 0.99 picks index 198. The list must not be empty, or size() - 1
  // wraps around.
  return sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
}

/// The median, the 99th percentile and the worst.
std::string Spread(std::vector<double>& figures) {
  // Sorts the caller's own list, so the frame order is lost; Report clears it straight after.
  std::ranges::sort(figures);
  return fmt::format("{:.2f} ms at the median, {:.2f} at the 99th percentile, {:.2f} at worst",
                     Percentile(figures, 0.5), Percentile(figures, 0.99), figures.back());
}

}  // namespace

double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

void FrameReport::BeforeFrame(double now) {
  if (every_ <= 0) return;
  now_ = now;
  // A negative start means that no span has begun, so the first frame begins one.
  if (spanStart_ < 0) spanStart_ = now;
  frameStart_ = ThreadMilliseconds();
  wallStart_ = Milliseconds(CLOCK_MONOTONIC);
}

void FrameReport::AfterFrame(const RenderSystem& rendering, SdlDisplay& display) {
  if (every_ <= 0) return;
  milliseconds_.push_back(ThreadMilliseconds() - frameStart_);
  // Taking the presenting time also resets it, so it must be taken once per frame to belong to
  // this frame alone.
  unpresentedMilliseconds_.push_back(milliseconds_.back() - display.TakePresentMilliseconds());
  wallMilliseconds_.push_back(Milliseconds(CLOCK_MONOTONIC) - wallStart_);
  pixels_ = rendering.PixelsPainted();
  pictures_ = rendering.PicturesShown();
  // With every_ at 5 and a span begun at 10, the report follows the first frame that starts at 15
  // or later.
  if (now_ - spanStart_ >= every_) Report(display.DrawableSize());
}

void FrameReport::Report(Vec2Int displaySize) {
  const double frames = double(milliseconds_.size());
  const double window = double(displaySize.x) * displaySize.y;
  // Ten frames that paint 50,000 pixels in all on a 100 by 100 window give 50%.
  Log("Frames: {} in {:.1f} s, {} pictures, {:.2f}% of the window painted a frame; main thread {}; without "
      "presenting {}; from start to shown {}",
      milliseconds_.size(), now_ - spanStart_, pictures_ - picturesAtStart_,
      100.0 * double(pixels_ - pixelsAtStart_) / (frames * window), Spread(milliseconds_),
      Spread(unpresentedMilliseconds_), Spread(wallMilliseconds_));
  milliseconds_.clear();
  unpresentedMilliseconds_.clear();
  wallMilliseconds_.clear();
  spanStart_ = now_;
  // The renderer's counts are running totals, so the next span subtracts these.
  pixelsAtStart_ = pixels_;
  picturesAtStart_ = pictures_;
}

}  // namespace engine
