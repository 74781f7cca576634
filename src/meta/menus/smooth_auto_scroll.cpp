/*
 * Moves the list a little each frame until a press, then waits for delayBeforeAutoScroll seconds
 * without one.
 */
#include "meta/menus/smooth_auto_scroll.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/controls/scroll_view.h"

using engine::Time;

void SmoothAutoScroll::Describe(engine::Type<SmoothAutoScroll>& type) {
  type.Field("scrollRect", &SmoothAutoScroll::scrollRect)
      .Field("scrollSpeed", &SmoothAutoScroll::scrollSpeed)
      .Field("delayBeforeAutoScroll", &SmoothAutoScroll::delayBeforeAutoScroll);
}

void SmoothAutoScroll::OnFrame() {
  if (isAutoScrolling_) {
    // Position 0 is the bottom. At speed 0.1 a frame of 0.02 seconds takes 0.5 to 0.498, and the
    // whole way lasts ten seconds.
    const float position = scrollRect->VerticalNormalizedPosition() - scrollSpeed * Time::DeltaTime();
    scrollRect->SetVerticalNormalizedPosition(std::clamp(position, 0.0F, 1.0F));
  }
  if (engine::Input::PointerPressed()) {
    isAutoScrolling_ = false;
    timeSinceLastUserInteraction_ = 0;
  }
  if (isAutoScrolling_) return;
  timeSinceLastUserInteraction_ += Time::DeltaTime();
  isAutoScrolling_ = timeSinceLastUserInteraction_ >= delayBeforeAutoScroll;
}
