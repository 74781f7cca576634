#pragma once

#include "synth/samples.h"

namespace synth {

/// Adds to `mix` what a soft room makes of `send`, which is as long. It dies away by 60 dB in `seconds`.
void AddReverb(const Signal& send, double seconds, Stereo& mix);

}  // namespace synth
