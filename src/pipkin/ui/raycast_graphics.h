#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Pipkin {

/// Takes input, and draws nothing.
class RaycastGraphics final : public engine::Graphic {};

}  // namespace Pipkin
