/*
 * Flies an image along a curve to its target in fixed steps and then tells its listeners. Play
 * starts the routine Fly, which ends in Arrive; Land cuts the way short but still arrives, while
 * Interrupt drops the flight without an arrival. The flag flying_ tells Land whether an arrival is
 * still due.
 */
#include "shell/rewards/curved_animation.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"

namespace Glimmerbark::Particles {

using namespace engine;

namespace {

constexpr double kLongestFlight = 3;
constexpr float kWidestBulge = 1000;

Vec2 Bezier(Vec2 start, Vec2 control, Vec2 end, float t) {
  return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
}

}  // namespace

void CurvedAnimation::Describe(Type<CurvedAnimation>& type) {
  type.Field("_renderer", &CurvedAnimation::renderer_).Field("speed", &CurvedAnimation::speed);
}

void CurvedAnimation::OnCreate() { canvas_ = GetComponent<Canvas>(); }

void CurvedAnimation::OnDisable() {
  // Its object was switched off, and the flight with it; the reward that it brings must still come.
  if (!GetObject().ActiveInHierarchy()) Land();
}

Ref<Image> CurvedAnimation::mRenderer() {
  if (!renderer_) renderer_ = GetComponent<Image>();
  return renderer_;
}

void CurvedAnimation::Play(Vec3 StartPosition, Vec3 TargetPosition) {
  animatedNum_.Stop();
  GetObject().SetActive(true);
  flying_ = true;
  animatedNum_ = StartRoutine(Fly(StartPosition, TargetPosition));
}

void CurvedAnimation::PlayOnLayer(Vec3 StartPosition, Vec3 TargetPosition, bool customLayer,
                                  std::string_view customLayerName) {
  Play(StartPosition, TargetPosition);
  if (!customLayer || !canvas_) return;
  canvas_->sortingLayer = ParseEnum<SortingLayer>(customLayerName).value_or(SortingLayer::Default);
}

void CurvedAnimation::Interrupt() {
  if (!GetObject().ActiveInHierarchy()) return;
  // Cleared before the object is switched off, or OnDisable would land the flight and make its
  // calls.
  flying_ = false;
  StopAllRoutines();
  GetObject().SetActive(false);
  AnimationEnd.Clear();
  AnimationReset.Invoke(this);
}

Vec2 CurvedAnimation::PlaceAt(Vec3 world) {
  GetTransform().SetPosition(world);
  return GetTransform().LocalPosition();
}

Routine CurvedAnimation::Fly(Vec3 start, Vec3 target) {
  const double deadline = Time::Now() + kLongestFlight;
  // PlaceAt moves the object, so the start comes last: the object waits there, and the depth below
  // is read there.
  const Vec2 to = PlaceAt(target);
  const Vec2 from = PlaceAt(start);
  const Vec2 control = from - Vec2(Random::Range(-kWidestBulge, kWidestBulge), 0);
  // Taken once: fed back at every step, the canvas's own depth would add up.
  const float depth = GetTransform().Position().z;
  // A speed of 0.25 gives five places, at 0, 0.25, 0.5, 0.75 and 1; with a speed of 0 the deadline
  // ends the loop.
  for (float t = 0; t <= 1; t += speed) {
    GetTransform().SetLocalPosition({Bezier(from, control, to, t), depth});
    if (Time::Now() > deadline) break;
    co_await FixedStep{};
  }
  // Emptied as it is called, so Arrive does not repeat the same call one step later.
  std::exchange(endCall, {})();
  co_await FixedStep{};
  Arrive();
}

void CurvedAnimation::Land() {
  if (!flying_) return;
  animatedNum_.Stop();
  Arrive();
}

void CurvedAnimation::Arrive() {
  // Reset before the calls, so that one of them may Play again without its new flight being wiped.
  flying_ = false;
  animatedNum_ = {};
  std::exchange(endCall, {})();
  AnimationEnd.Invoke(this);
  AnimationReset.Invoke(this);
}

}  // namespace Glimmerbark::Particles
