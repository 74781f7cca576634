/*
 * Writes a fixed normalized position into a scroll view at the end of frame after frame until the
 * hold time has passed. Enabling the component and ForceReset start the same routine.
 */
#include "shell/controls/scroll_reset.h"

#include "engine/prelude.h"
#include "engine/ui/controls/scroll_view.h"

using namespace engine;

namespace {

constexpr double kHoldSeconds = 0.45;

}  // namespace

void ScrollReset::Describe(Type<ScrollReset>& type) {
  type.Field("_scrollRect", &ScrollReset::scrollRect_)
      .Field("_initialScrollPosition", &ScrollReset::initialScrollPosition_)
      .Field("_isHorizontal", &ScrollReset::isHorizontal_)
      .Operation("ForceReset", &ScrollReset::ForceReset);
}

void ScrollReset::ForceReset() {
  Log("ForceReset, reseting: {}", hold_.IsRunning() ? "True" : "False");
  StartHolding();
}

void ScrollReset::StartHolding() {
  // A call during a hold does not extend it: one made after 0.3 seconds leaves 0.15 to go.
  if (!hold_.IsRunning()) hold_ = StartRoutine(Hold());
}

Routine ScrollReset::Hold() {
  for (const double startTime = Time::Now(); Time::Now() < startTime + kHoldSeconds;) {
    // The time is tested before this wait, so the last write may come slightly after the hold
    // time.
    co_await EndOfFrame{};
    if (isHorizontal_) {
      scrollRect_->SetHorizontalNormalizedPosition(initialScrollPosition_);
    } else {
      scrollRect_->SetVerticalNormalizedPosition(initialScrollPosition_);
    }
  }
}
