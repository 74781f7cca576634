/*
 * Splits a signal into low, band and high parts, one sample a call. Process carries two state
 * values from sample to sample, so each signal needs its own Filter and its samples in order.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "synth/samples.h"

namespace synth {

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  explicit Filter(double hertz, double resonance = 0.707) : damping_(1 / resonance) { Tune(hertz); }

  void Tune(double hertz) {
    // The tangent grows without bound towards half the sample rate; the cap at 0.45 of the rate
    // keeps the gain finite.
    gain_ = std::tan(kTau / 2 * std::min(hertz / kSampleRate, 0.45));
    // Depends on the gain just set, so the two must change together. The signal state is left
    // alone, which lets a sound go on through a retune.
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
  }

  Bands Process(double input) {
    const double high = (input - (gain_ + damping_) * bandState_ - lowState_) * scale_;
    const double band = gain_ * high + bandState_;
    const double low = gain_ * band + lowState_;
    bandState_ = gain_ * high + band;
    lowState_ = gain_ * band + low;
    // The factor brings the band's peak to a gain of 1 whatever the resonance.
    return {low, band * damping_, high};
  }

 private:
  double damping_;
  double gain_ = 0, scale_ = 0, bandState_ = 0, lowState_ = 0;
};

}  // namespace synth
