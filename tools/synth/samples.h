/*
 * Holds the sample rate, the sound buffers and the conversions that the rest of the synthesiser
 * shares.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 48000;
inline constexpr double kTau = 2 * std::numbers::pi;

using Signal = std::vector<float>;

// Both channels must have the same length, since `Size` looks only at the left one.
struct Stereo {
  Signal left, right;

  size_t Size() const { return left.size(); }
  void Resize(size_t size) {
    left.resize(size);
    right.resize(size);
  }
};

// Rounds to the nearest sample. Negative times would wrap to huge counts.
inline size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline double ToSeconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }
// Silence, a gain of 0, gives minus infinity.
inline double ToDecibels(double gain) { return 20 * std::log10(gain); }

/// Rises from 0 to 1 as `t` does, without a corner at either end.
inline double Ease(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

}  // namespace synth
