#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// Measures of interleaved stereo samples.
namespace test {

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The largest change from one sample to the next of its channel. A click is a large one.
inline float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 2; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
  return largest;
}

}  // namespace test
