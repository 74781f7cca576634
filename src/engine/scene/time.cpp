/*
 * Keeps one global clock. `Advance` moves real and scaled time once a frame, then repeated calls
 * of `NextFixedStep` let fixed time catch up with scaled time. During a fixed step `Now` and
 * `DeltaTime` answer with fixed time, until the call that finds no step left switches them back.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {
namespace {

// A double, because summing the float 0.02F, which is slightly less than 0.02, would make fixed
// time drift.
constexpr double kExactFixedStep = 0.02;

struct FrameClock {
  double now = 0;
  double delta = 0;
  double unscaledNow = 0;
  double unscaledDelta = 0;
  double fixedNow = 0;
  double sceneLoadedAt = 0;
  float scale = 1;
  int frame = 0;
  bool inFixedStep = false;
};

FrameClock frameClock;

}  // namespace

double Time::Now() { return frameClock.inFixedStep ? frameClock.fixedNow : frameClock.now; }
float Time::DeltaTime() { return frameClock.inFixedStep ? kFixedStep : static_cast<float>(frameClock.delta); }
double Time::SinceSceneLoad() { return frameClock.now - frameClock.sceneLoadedAt; }
double Time::UnscaledNow() { return frameClock.unscaledNow; }
float Time::UnscaledDeltaTime() { return static_cast<float>(frameClock.unscaledDelta); }
int Time::FrameCount() { return frameClock.frame; }
float Time::TimeScale() { return frameClock.scale; }
void Time::SetTimeScale(float scale) { frameClock.scale = std::max(scale, 0.0F); }

void Time::Reset() { frameClock = {}; }
void Time::MarkSceneLoad() { frameClock.sceneLoadedAt = frameClock.now; }

void Time::Advance(double realSeconds) {
  ++frameClock.frame;
  frameClock.unscaledDelta = realSeconds;
  frameClock.unscaledNow += realSeconds;
  // Limited before scaling: a hitch of 2 seconds at scale 0.5 adds about 0.167 to game time, but 2
  // to real time.
  frameClock.delta = std::min(realSeconds, kLongestFrame) * frameClock.scale;
  frameClock.now += frameClock.delta;
}

bool Time::NextFixedStep() {
  // From zero, a frame of 0.05 gives steps at 0.02 and 0.04; the remaining 0.01 counts towards the
  // next frame.
  frameClock.inFixedStep = Reached(frameClock.now, frameClock.fixedNow + kExactFixedStep);
  if (frameClock.inFixedStep) frameClock.fixedNow += kExactFixedStep;
  return frameClock.inFixedStep;
}

}  // namespace engine
