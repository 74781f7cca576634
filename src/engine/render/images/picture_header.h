#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The size that a PNG or JPEG file declares, read without decoding it. None for any other file.
std::optional<Vec2Int> DeclaredPictureSize(std::string_view bytes);

}  // namespace engine
