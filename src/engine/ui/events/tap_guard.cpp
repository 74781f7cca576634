#include "engine/ui/events/tap_guard.h"

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

/// The share of its size that a control has on the first frame that it takes presses: plainly smaller than
/// it will be, so that the frame before, when it is not drawn, is not mistaken for it.
constexpr float kFirstShare = 0.55F;
/// How bright a control beneath what closed is drawn until it takes presses: plainly not itself, though not
/// so dark that the screen seems to blink.
constexpr float kBeneathBrightness = 0.72F;

}  // namespace

TapGuard& TapGuard::Opening(SceneObject& object, bool asked) {
  const auto guard = object.GetOrAddComponent<TapGuard>();
  guard->openedAt_ = Time::UnscaledNow();
  guard->until_ = asked ? -kOpening : kOpening;
  return *guard;
}

void TapGuard::Opened(SceneObject& object) {
  const auto guard = object.GetComponent<TapGuard>();
  if (guard && guard->until_ == kOpening) guard->until_ = Time::UnscaledNow() + kSeeingSeconds;
}

void TapGuard::Lift(SceneObject& object) {
  if (const auto guard = object.GetComponent<TapGuard>()) guard->until_ = -kOpening;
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

TapGuard::Above TapGuard::Above::Over(const SceneObject& object) {
  Above above;
  above.beneathTheClosed_ =
      Time::UnscaledNow() < closedAt_ + kClosingSeconds && DrawnAt(object) <= closedDrawnAt_;
  // From the top down, so that the nearest sign is kept.
  const auto gather = [&above](const auto& self, const SceneObject* at) -> void {
    if (!at) return;
    self(self, ParentOf(*at));
    if (const auto guard = at->GetComponent<TapGuard>()) above.Take(*guard);
  };
  gather(gather, ParentOf(object));
  return above;
}

float TapGuard::Above::Share(const SceneObject& object, const UiNode& node) {
  if (node.guard) {
    Take(*node.guard);
    return 1;  // It is what opened.
  }
  if (!node.control && (&object != sign || !node.rectangle)) return 1;
  const double since = Time::UnscaledNow() - readyAt;
  if (since < 0) return 0;
  if (since >= kComingInSeconds) return 1;
  return kFirstShare + (1 - kFirstShare) * Eased(Ease::OutBack, float(since / kComingInSeconds));
}

float TapGuard::Above::Brightness(const UiNode& node) const {
  return node.control && beneathTheClosed_ ? kBeneathBrightness : 1;
}

void TapGuard::Above::Take(const TapGuard& guard) {
  readyAt = std::max(readyAt, guard.until_);
  if (guard.sign) sign = guard.sign.Get();
  if (guard.openedAt_ >= closedAt_) beneathTheClosed_ = false;
}

bool TapGuard::HoldsNow() const { return Time::UnscaledNow() < until_; }

std::pair<int, int> TapGuard::DrawnAt(const SceneObject& object) {
  const auto canvas = object.GetComponentInParent<Canvas>();
  if (!canvas) return {std::numeric_limits<int>::min(), 0};
  const Canvas& top = canvas->RootCanvas();
  return {int(top.sortingLayer), top.sortingOrder};
}

}  // namespace engine
