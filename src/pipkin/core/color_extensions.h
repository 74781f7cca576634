#pragma once

#include <string>

#include "engine/core/color.h"

namespace engine {
class Graphic;
}

namespace Pipkin {
inline namespace CoreExtensions {

inline engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
/// From 0 to 255.
inline engine::Color SetAlpha(engine::Color color, int alpha) { return color.WithAlpha(alpha / 255.0F); }
void SetAlpha(engine::Graphic& graphic, float alpha);

/// "#RRGGBB", with each channel rounded down.
std::string ToHex(engine::Color color);

}  // namespace CoreExtensions
}  // namespace Pipkin
