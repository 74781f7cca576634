#pragma once

#include "engine/scene/rect_transform.h"

namespace Pipkin {
inline namespace CoreExtensions {

void ResetLocal(engine::Transform& transform);
/// The position and rotation in the world, and the local scale.
void ResetGlobal(engine::Transform& transform);

// In the world.
void SetPositionX(engine::Transform& transform, float x);
void SetPositionY(engine::Transform& transform, float y);
void SetPositionZ(engine::Transform& transform, float z);

// With `flip`, negates that part of the local scale.
void FlipX(engine::Transform& transform, bool flip);
void FlipY(engine::Transform& transform, bool flip);

engine::Ref<engine::Transform> TryGetChild(const engine::Transform& transform, int index);

// `element` is a rectangle, or a graphic or any other component on one.
float GetWidth(const engine::Component& element);
void SetWidth(engine::Component& element, float width);
float GetAnchoredPositionX(const engine::Component& element);
void SetAnchoredPositionX(engine::Component& element, float x);
void SetAnchoredPositionY(engine::Component& element, float y);

/// Through the main camera.
engine::Vec3 ToWorldPosition(engine::Vec3 screenPoint);

}  // namespace CoreExtensions
}  // namespace Pipkin
