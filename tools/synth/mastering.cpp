/*
 * Brings a mixed sound to its final level and length. Loudness is the highest mean power in a
 * sliding window, and the gain that corrects it is the same for every sample, so one pass is
 * enough. What follows a loop's end is folded into its start, while a sound that ends has its
 * quiet tail cut. Each step works in place and expects left and right to be equally long.
 */
#include "synth/mastering.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "synth/filter.h"

namespace synth {
namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr double kCeilingDecibels = -1;
constexpr double kTailDecibels = -58;
constexpr double kTailFade = 0.03;

/// Adds each sample's power, with the deep bass left out and the treble lifted by 4 dB.
void AddWeightedPower(const Signal& channel, std::vector<double>& power) {
  Filter bass(80), treble(1500);
  for (size_t i = 0; i < channel.size(); ++i) {
    const double sample = bass.Process(channel[i]).high;
    const auto [low, band, high] = treble.Process(sample);
    const double weighted = low + 1.26 * band + 1.58 * high;
    // The half makes the two channels' powers add up to their mean.
    power[i] += weighted * weighted / 2;
  }
}

double LevelAt(const Stereo& sound, size_t i) {
  return std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
}

void ScaleAt(Stereo& sound, size_t i, double gain) {
  sound.left[i] *= static_cast<float>(gain);
  sound.right[i] *= static_cast<float>(gain);
}

}  // namespace

double Loudness(const Stereo& sound) {
  std::vector<double> power(sound.Size());
  AddWeightedPower(sound.left, power);
  AddWeightedPower(sound.right, power);
  const size_t window = ToSamples(kLoudnessWindow);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    // A running sum: the newest power comes in and the one a full window back, 9600 samples, drops
    // out. A sound shorter than the window is still divided by all of it, so it counts as quieter.
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return ToDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

void SetLoudness(Stereo& sound, double decibels) {
  const double gain = FromDecibels(decibels - Loudness(sound));
  double peak = 0;
  for (size_t i = 0; i < sound.Size(); ++i) {
    ScaleAt(sound, i, gain);
    peak = std::max(peak, LevelAt(sound, i));
  }
  // The peak is measured after scaling. A peak of 1.0 is 0 dB, which is 1 over the ceiling, so the
  // message asks for 1.0 less. By then the sound has already been changed.
  if (const double excess = ToDecibels(peak) - kCeilingDecibels; excess > 0) {
    throw std::runtime_error(fmt::format("it would clip: lower the loudness by {:.1f}", excess));
  }
}

void WrapRound(Stereo& sound, size_t length) {
  // The remainder lets a long tail go round more than once: with a length of 100, sample 250 lands
  // on 50. The length must not be 0.
  for (size_t i = length; i < sound.Size(); ++i) {
    sound.left[i % length] += sound.left[i];
    sound.right[i % length] += sound.right[i];
  }
  sound.Resize(length);
}

void TrimTail(Stereo& sound) {
  const double floor = FromDecibels(kTailDecibels);
  size_t audible = sound.Size();
  while (audible > 0 && LevelAt(sound, audible - 1) < floor) --audible;
  // This may also lengthen the sound; the samples added are zeros.
  sound.Resize(audible + ToSamples(kTailFade));
  for (size_t i = audible; i < sound.Size(); ++i)
    ScaleAt(sound, i, Ease(1 - ToSeconds(i - audible) / kTailFade));
}

}  // namespace synth
