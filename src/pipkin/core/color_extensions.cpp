#include "pipkin/core/color_extensions.h"

#include "engine/core/format.h"
#include "engine/ui/graphics/graphic.h"

namespace Pipkin {
inline namespace CoreExtensions {

void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

std::string ToHex(engine::Color color) {
  const auto byte = [](float channel) { return static_cast<int>(engine::Clamp01(channel) * 255); };
  return engine::Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace CoreExtensions
}  // namespace Pipkin
