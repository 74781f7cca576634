#pragma once

#include "levels/sight.h"

namespace levels {

/// The index of the tile that an attentive player would tap; none when no tile is free.
///
/// While the dock is nearly empty they turn face-down tiles over. Otherwise they go for the triple that puts
/// the fewest other tiles into the dock, and look no further than three such tiles. Without one in sight they
/// collect pairs and open up the board. They remember nothing.
std::optional<int> ChooseTile(const Sight& sight);

}  // namespace levels
