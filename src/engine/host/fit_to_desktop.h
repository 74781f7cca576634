#pragma once

#include "engine/core/math.h"

namespace engine {

/// The size that a window opens at on a desktop whose usable area is `usable`: `wanted` when it fits. A
/// larger one keeps its shape and shrinks to the width and nine tenths of the height, which leaves room for
/// the window's frame; the game then draws the same picture smaller. A size of 0 asks for a portrait window
/// of 9 by 16 that suits the desktop.
Vec2Int FitToDesktop(Vec2Int wanted, Vec2Int usable);

}  // namespace engine
