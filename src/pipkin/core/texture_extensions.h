#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Texture;
}

/// Pixels count from the bottom left. What falls outside the texture is left out.
namespace Pipkin::TextureExtensions {

void DrawLine(engine::Texture& texture, engine::Vec2 p1, engine::Vec2 p2, engine::Color color);
void DrawBigDot(engine::Texture& texture, int x, int y, int radius, engine::Color color);

}  // namespace Pipkin::TextureExtensions
