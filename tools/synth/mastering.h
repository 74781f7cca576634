#pragma once

#include "synth/samples.h"

namespace synth {

/// The level in dB of the loudest fifth of a second, weighted roughly as the ear does.
double Loudness(const Stereo& sound);

/// Scales the sound to that `Loudness`. Throws `std::runtime_error` if it would then come near clipping.
void SetLoudness(Stereo& sound, double decibels);

/// Adds what rings on after `length` samples to the beginning, where it is heard when the sound repeats.
void WrapRound(Stereo& sound, size_t length);

/// Cuts the end that is too quiet to hear, and fades to exact silence.
void TrimTail(Stereo& sound);

}  // namespace synth
