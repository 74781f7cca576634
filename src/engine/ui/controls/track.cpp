/*
 * Converts between pointer positions and shares of a handle's parent rectangle, reading a share
 * along one axis or writing two into the anchors while the other axis keeps its own.
 */
#include "engine/ui/controls/track.h"

#include "engine/ui/canvas/canvas_space.h"

namespace engine {

std::optional<float> ShareOfTrack(Ref<RectTransform> handle, Axis axis, const PointerEvent& event) {
  const auto track = handle ? handle->Parent().As<RectTransform>() : nullptr;
  if (!track || track->Size()[axis] <= 0) return std::nullopt;
  const auto local = ScreenPointToLocalPointInRectangle(*track, event.position, event.pressRaycast.camera);
  if (!local) return std::nullopt;
  // With the rectangle's lower edge at -100 and a size of 200, a local 50 gives 0.75.
  return (*local - track->GetRect().Min())[axis] / track->Size()[axis];
}

void PlaceOnTrack(RectTransform& handle, Axis axis, float from, float to) {
  Vec2 min = handle.AnchorMin();
  Vec2 max = handle.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  if (min != handle.AnchorMin() || max != handle.AnchorMax()) handle.SetAnchors(min, max);
}

}  // namespace engine
