#pragma once

#include <random>

#include "synth/samples.h"
#include "synth/score.h"

namespace synth {

/// A value in -1..1. The standard fixes this generator's numbers, so every build makes the same sounds.
inline double Scatter(std::minstd_rand& random) {
  return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

/// One note, from its start to the end of its release. It begins and ends in silence.
Signal RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& random);

}  // namespace synth
