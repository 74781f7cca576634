#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace engine {

/// The nearest graphic on any canvas that catches the pointer at a screen position. With `all`, it goes on
/// and appends every one, nearest first.
RaycastResult RaycastCanvases(Vec2 position, std::vector<RaycastResult>* all = nullptr);

}  // namespace engine
