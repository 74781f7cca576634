#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/layout.h"

// A handle's track is its parent's rectangle. Shares of it count from the left or the bottom.
namespace engine {

/// Where the pointer is along the track; beyond 0..1 when it is past an end.
std::optional<float> ShareOfTrack(Ref<RectTransform> handle, Axis axis, const PointerEvent& event);

/// Anchors the handle between two shares, unless it is there already.
void PlaceOnTrack(RectTransform& handle, Axis axis, float from, float to);

}  // namespace engine
