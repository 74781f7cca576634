#pragma once

#include "levels/sight.h"

namespace levels {

/// The index of the tile that a hurried player would tap; none when no tile is free.
///
/// They make no plan and look only at the tiles that they could take: one that makes a triple with the dock,
/// else one of the kind that the dock holds most of, else one of the kind that they see most of, and among
/// equals the one on the highest layer. They turn a face-down tile over only when no picture is free.
std::optional<int> ChooseHurriedly(const Sight& sight);

}  // namespace levels
