#pragma once

#include "engine/core/callback.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {
class Button;
class CanvasScaler;
}  // namespace engine

namespace Pipkin {

/// A screen is wide, or a tablet's, when it is wider than 9:16.
namespace UIUtils {

bool IsWideScreen(const engine::Camera& camera);
/// Keeps the reference's height on a wide screen, and its width on any other.
void MatchSize(engine::Ref<engine::CanvasScaler> canvasScaler);
float GetDeviceDiagonalSizeInInches();

}  // namespace UIUtils

inline namespace UIExtensions {

/// As a tap would: selected now, clicked in the next frame, let go a moment later.
void ClickButton(engine::Ref<engine::Button> button);

void AddEvent(engine::SceneObject& object, engine::PointerEventType type,
              engine::Callback<engine::PointerEvent&> callback);
void AddEvent(const engine::Component& component, engine::PointerEventType type,
              engine::Callback<engine::PointerEvent&> callback);

}  // namespace UIExtensions
}  // namespace Pipkin
