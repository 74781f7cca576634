#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Pipkin {

// Each holds one target. Where several gather, the holder is an `engine::Event` of the same arguments.
using SimpleCallback = engine::Callback<>;
using SimpleBoolCallback = engine::Callback<bool>;
using SimpleIntCallback = engine::Callback<int>;
using SimpleFloatCallback = engine::Callback<float>;
using SimpleStringCallback = engine::Callback<const std::string&>;
using SimpleVector2Callback = engine::Callback<engine::Vec2>;

}  // namespace Pipkin
