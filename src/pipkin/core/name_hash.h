#pragma once

#include <string_view>

namespace Pipkin {

/// The key of pools, save objects, easings and effects. It is stored in saves, so it must never change.
int NameHash(std::string_view text);

}  // namespace Pipkin
