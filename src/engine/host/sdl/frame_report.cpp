#include "engine/host/sdl/frame_report.h"

#include <algorithm>

#include <time.h>

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Of sorted figures.
double Percentile(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
}

}  // namespace

void FrameReport::BeforeFrame(double now) {
  if (every_ <= 0) return;
  now_ = now;
  if (spanStart_ < 0) spanStart_ = now;
  frameStart_ = ThreadMilliseconds();
}

void FrameReport::AfterFrame(const RenderSystem& rendering, Vec2Int displaySize) {
  if (every_ <= 0) return;
  milliseconds_.push_back(ThreadMilliseconds() - frameStart_);
  pixels_ = rendering.PixelsPainted();
  pictures_ = rendering.PicturesShown();
  if (now_ - spanStart_ >= every_) Report(displaySize);
}

void FrameReport::Report(Vec2Int displaySize) {
  std::ranges::sort(milliseconds_);
  const double frames = double(milliseconds_.size());
  const double window = double(displaySize.x) * displaySize.y;
  Log("Frames: {} in {:.1f} s, {} pictures, {:.2f}% of the window painted a frame; main thread {:.2f} ms at "
      "the "
      "median, {:.2f} at the 99th percentile, {:.2f} at worst",
      milliseconds_.size(), now_ - spanStart_, pictures_ - picturesAtStart_,
      100.0 * double(pixels_ - pixelsAtStart_) / (frames * window), Percentile(milliseconds_, 0.5),
      Percentile(milliseconds_, 0.99), milliseconds_.back());
  milliseconds_.clear();
  spanStart_ = now_;
  pixelsAtStart_ = pixels_;
  picturesAtStart_ = pictures_;
}

}  // namespace engine
