#include "engine/ui/events/tap_guard.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

void TapGuard::Opening(SceneObject& object) {
  const auto guard = object.GetOrAddComponent<TapGuard>();
  guard->openedAt_ = Time::UnscaledNow();
  guard->until_ = PlayerAction::IsAnswered() ? 0 : kOpening;
}

void TapGuard::Opened(SceneObject& object) {
  const auto guard = object.GetComponent<TapGuard>();
  if (guard && guard->until_ == kOpening) guard->until_ = Time::UnscaledNow() + kSeeingSeconds;
}

void TapGuard::Lift(SceneObject& object) {
  if (const auto guard = object.GetComponent<TapGuard>()) guard->until_ = 0;
}

void TapGuard::Closed(const SceneObject& closing) {
  closedAt_ = Time::UnscaledNow();
  closedDrawnAt_ = DrawnAt(closing);
}

bool TapGuard::Holds(const SceneObject* hit) {
  if (!hit) return false;
  bool beneathTheClosed =
      Time::UnscaledNow() < closedAt_ + kClosingSeconds && DrawnAt(*hit) <= closedDrawnAt_;
  for (const Transform* at = &hit->GetTransform(); at; at = at->ParentOrNull()) {
    const auto guard = at->GetObject().GetComponent<TapGuard>();
    if (!guard) continue;
    if (guard->HoldsNow()) return true;
    if (guard->openedAt_ >= closedAt_) beneathTheClosed = false;
  }
  return beneathTheClosed;
}

bool TapGuard::HoldsNow() const { return Time::UnscaledNow() < until_; }

std::pair<int, int> TapGuard::DrawnAt(const SceneObject& object) {
  const auto canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) return {std::numeric_limits<int>::min(), 0};
  const Canvas& top = canvas->RootCanvas();
  return {int(top.sortingLayer), top.sortingOrder};
}

}  // namespace engine
