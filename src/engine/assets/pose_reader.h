#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// Whether the object that `in` describes gets a `RectTransform` under that parent.
bool WantsRect(const Reader& in, Transform& parent);

/// Reads an object's "rect", "position", "rotation" and "scale".
void ReadPose(const Reader& in, Transform& transform);

}  // namespace engine
