#pragma once

#include <string>

#include "synth/samples.h"

namespace synth {

/// The bytes of a 16-bit stereo WAV file. The samples must lie within -1..1.
std::string EncodeWav(const Stereo& sound);

}  // namespace synth
