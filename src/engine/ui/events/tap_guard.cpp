#include "engine/ui/events/tap_guard.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

TapGuard& TapGuard::Opening(SceneObject& object, bool asked) {
  const auto guard = object.GetOrAddComponent<TapGuard>();
  guard->openedAt_ = Time::UnscaledNow();
  guard->until_ = asked ? kAlways : kNever;
  return *guard;
}

void TapGuard::Opened(SceneObject& object) {
  const auto guard = object.GetComponent<TapGuard>();
  if (guard && guard->until_ == kNever) guard->until_ = Time::UnscaledNow() + kSeeingSeconds;
}

void TapGuard::Lift(SceneObject& object) {
  if (const auto guard = object.GetComponent<TapGuard>()) guard->until_ = kAlways;
}

// A closing that began earlier, while another's hold still runs, adds what lay beneath it to that hold.
void TapGuard::Closed(const SceneObject& closing, double tappedAt) {
  if (tappedAt >= closedAt_) {
    closedAt_ = tappedAt;
    closedDrawnAt_ = DrawnAt(closing);
  } else if (Time::UnscaledNow() < closedAt_ + kClosingSeconds) {
    closedDrawnAt_ = std::max(closedDrawnAt_, DrawnAt(closing));
  }
}

void TapGuard::Closed(const SceneObject& closing) { Closed(closing, Time::UnscaledNow()); }

bool TapGuard::BeneathTheClosing(const SceneObject& object) {
  return Time::UnscaledNow() < closedAt_ + kClosingSeconds && DrawnAt(object) <= closedDrawnAt_;
}

std::pair<int, int> TapGuard::DrawnAt(const SceneObject& object) {
  const auto canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) return {std::numeric_limits<int>::min(), 0};
  const Canvas& top = canvas->RootCanvas();
  return {int(top.sortingLayer), top.sortingOrder};
}

}  // namespace engine
