#include "engine/ui/events/readiness.h"

#include "engine/animation/ease.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/tap_cover.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// The scale that a control has on the first frame that it takes presses: plainly smaller than
/// it will be, so that the frame before, when it is not drawn, is not mistaken for it.
constexpr float kFirstScale = 0.55F;
/// How bright a waiting control is drawn: plainly not itself, though not so dark that the screen seems to
/// blink when it wakes.
constexpr float kWaitingBrightness = 0.72F;

}  // namespace

Readiness Readiness::Above(const SceneObject& object) {
  Readiness above;
  above.beneathTheClosing_ = TapGuard::BeneathTheClosing(object);
  above.covered_ = TapCover::Covers(object);
  // From the top down, as a walk goes.
  const auto gather = [&above](const auto& self, const SceneObject* at) -> void {
    if (!at) return;
    self(self, ParentOf(*at));
    above.Into(*at, UiNode::Of(*at));
  };
  gather(gather, ParentOf(object));
  return above;
}

Readiness Readiness::Of(const SceneObject& object) {
  Readiness readiness = Above(object);
  readiness.Into(object, UiNode::Of(object));
  return readiness;
}

// A guard's own object is what opened, and is drawn; what is below it waits on it. The nearest control
// speaks for what lies on it, such as its label; so does a condition on a plain click handler.
void Readiness::Into(const SceneObject& object, const UiNode& node) {
  darkerAbove_ = darkerAbove_ || darkerHere_;
  groups_ = groups_.Inside(node.group);
  growsIn_ = !node.guard && (node.control || (&object == sign_ && node.rectangle));
  if (node.control || node.condition) {
    const State own = node.control ? node.control->OwnState(node.condition) : node.condition->PressState();
    control_ = own == State::Ready && !groups_.interactable ? State::Waiting : own;
  }
  darkerHere_ = node.control && !darkerAbove_ && Now() == State::Waiting;
  if (const TapGuard* guard = node.guard) {
    readyAt_ = std::max(readyAt_, guard->ReadyAt());
    if (guard->Sign()) sign_ = guard->Sign();
    if (guard->OpenedSinceTheClosing()) beneathTheClosing_ = false;
  }
}

Readiness::State Readiness::Now() const {
  if (Time::UnscaledNow() < readyAt_) return State::Unseen;
  if (control_ == State::Off) return State::Off;
  return beneathTheClosing_ || covered_ ? State::Waiting : control_;
}

float Readiness::ComingInScale() const {
  if (!growsIn_) return 1;
  const double since = Time::UnscaledNow() - readyAt_;
  if (since < 0) return 0;
  if (since >= TapGuard::kComingInSeconds) return 1;
  return kFirstScale + (1 - kFirstScale) * Eased(Ease::OutBack, float(since / TapGuard::kComingInSeconds));
}

float Readiness::Brightness() const { return darkerHere_ ? kWaitingBrightness : 1; }

}  // namespace engine
