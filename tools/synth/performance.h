#pragma once

#include "synth/samples.h"
#include "synth/score.h"

namespace synth {

/// The finished sound. The same score always gives the same samples.
Stereo Perform(const Score& score);

}  // namespace synth
