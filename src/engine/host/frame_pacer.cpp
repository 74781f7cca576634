#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kUsualRefreshRate = 60;

/// A synchronised frame leaves the timing to the display, so that two clocks never beat against each other.
/// This floor is for the drivers that promise to wait and do not.
constexpr double kShortestSynchronisedShare = 0.9;

}  // namespace

void FramePacer::SetRates(double refreshRate, double targetRate) {
  if (refreshRate <= 0) refreshRate = kUsualRefreshRate;
  // A target of 59 on a display of 59.94 Hz means every refresh.
  followsDisplay_ = targetRate <= 0 || targetRate >= refreshRate - 1;
  period_ = 1 / (followsDisplay_ ? refreshRate : targetRate);
}

double FramePacer::NextFrame(double now, bool synchronised) {
  const double share = synchronised && followsDisplay_ ? kShortestSynchronisedShare : 1;
  // After a hitch there is no catching up: the beat starts again.
  lastBegin_ = std::max(now, lastBegin_ + period_ * share);
  return lastBegin_;
}

}  // namespace engine
