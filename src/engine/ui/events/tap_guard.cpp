/*
 * Keeps two holds on presses, both measured in unscaled time: one per guard, in its `readyAt_`,
 * and one per world, in `lastClosing_`. A guard goes from `Opening` to `Opened`, or to `Lift` at
 * any moment, while `Closed` starts or widens the hold of the world.
 */
#include "engine/ui/events/tap_guard.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

TapGuard& TapGuard::Opening(SceneObject& object, bool asked) {
  const auto guard = object.GetOrAddComponent<TapGuard>();
  guard->openedAt_ = Time::UnscaledNow();
  guard->readyAt_ = asked ? Readiness::kAlways : Readiness::kNever;
  return *guard;
}

void TapGuard::Opened(SceneObject& object) {
  const auto guard = object.GetComponent<TapGuard>();
  // Only a guard still at `kNever` gets a time, so a second call does not lengthen the hold.
  if (guard && guard->readyAt_ == Readiness::kNever) guard->readyAt_ = Time::UnscaledNow() + kSeeingSeconds;
}

void TapGuard::Lift(SceneObject& object) {
  if (const auto guard = object.GetComponent<TapGuard>()) guard->readyAt_ = Readiness::kAlways;
}

PerWorld<TapGuard::Closing> TapGuard::lastClosing_;

bool TapGuard::Holds(const Closing& closing) { return Time::UnscaledNow() < closing.at + kClosingSeconds; }

// A closing that began earlier, while another's hold still runs, adds what lay beneath it to that hold.
void TapGuard::Closed(const SceneObject& closing, double closedAt) {
  Closing& last = *lastClosing_;
  if (closedAt >= last.at) {
    // With a closing at 10.0, one reported later for 9.9 leaves the end at 10.3 and can only raise
    // `drawnAt`.
    last = {.at = closedAt, .drawnAt = DrawnAt(closing)};
  } else if (Holds(last)) {
    last.drawnAt = std::max(last.drawnAt, DrawnAt(closing));
  }
}

void TapGuard::Closed(const SceneObject& closing) { Closed(closing, Time::UnscaledNow()); }

bool TapGuard::OpenedSinceTheClosing() const { return openedAt_ >= lastClosing_->at; }

bool TapGuard::BeneathTheClosing(const SceneObject& object) {
  return Holds(*lastClosing_) && DrawnAt(object) <= lastClosing_->drawnAt;
}

std::pair<int, int> TapGuard::DrawnAt(const SceneObject& object) {
  const auto canvas = object.GetComponentInParent<Canvas>();
  // The lowest pair, so that the world compares as beneath any canvas.
  if (!canvas) return {std::numeric_limits<int>::min(), 0};
  const Canvas& top = canvas->RootCanvas();
  return {int(top.sortingLayer), top.sortingOrder};
}

}  // namespace engine
