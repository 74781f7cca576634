#pragma once

#include "../puzzle/puzzle_rig.h"

namespace test {

/// The shipped level of that index, as a game that a row launches.
inline std::unique_ptr<Sandbox> PuzzleAt(int levelIndex) { return std::make_unique<PuzzleRig>(levelIndex); }

/// A game that `PuzzleAt` launched.
inline PuzzleRig& Puzzle(Sandbox& game) { return static_cast<PuzzleRig&>(game); }

}  // namespace test
