/*
 * Renders one note as a mono signal. The pitch curve is worked out first, one frequency for each
 * block, and the overtones and the noise both follow it, adding themselves to the same buffer. The
 * mouth filter then works on their sum, and the envelope comes last. The buffer is always a whole
 * number of blocks, which the functions that walk through it rely on.
 */
#include "synth/voice.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "synth/filter.h"

namespace synth {
namespace {

/// The pitch is worked out once for this many samples.
constexpr size_t kBlock = 32;
// An amplitude of 80 dB below full scale, at which overtones and noise stop being computed.
constexpr double kInaudible = 1e-4;
constexpr double kHighestHertz = 16000;
constexpr double kScoopDecay = 0.018;
constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoOnset = 0.2;
constexpr double kClosedMouthHertz = 650;

double Progress(const Note& note, double time) {
  // A note without length counts as finished, which also avoids dividing by 0.
  return note.length > 0 ? std::min(time / note.length, 1.0) : 1;
}

/// The note's frequency in each block.
std::vector<double> PitchCurve(const Instrument& instrument, const Note& note, size_t blocks) {
  std::vector<double> hertz(blocks);
  for (size_t block = 0; block < blocks; ++block) {
    const double time = ToSeconds(block * kBlock);
    const double pitch =
        std::lerp(note.pitch, note.endPitch, Ease(Progress(note, time))) +
        instrument.scoop * std::exp(-time / kScoopDecay) +
        instrument.vibrato * Ease(time / kVibratoOnset) * std::sin(kTau * kVibratoHertz * time);
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
    hertz[block] = 440 * std::exp2((pitch - 69) / 12);
  }
  return hertz;
}

std::span<float> Block(Signal& signal, size_t block) {
  return std::span(signal).subspan(block * kBlock, kBlock);
}

// The factor for one sample: multiplied over `decay` seconds of samples, it comes to 1/e.
double DecayPerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

/// A decaying sine is a point that turns about the origin as it falls towards it.
void AddOvertone(const Overtone& overtone, std::span<const double> hertz, Signal& signal) {
  const double fall = DecayPerSample(overtone.decay);
  // Starting with y at 0 lets the sine begin at zero, without a click.
  double x = overtone.gain, y = 0;
  // The distance from the origin is the present amplitude. Comparing squares saves a root.
  for (size_t block = 0; block < hertz.size() && x * x + y * y > kInaudible * kInaudible; ++block) {
    const double angle = kTau * hertz[block] * overtone.ratio / kSampleRate;
    const double cos = fall * std::cos(angle), sin = fall * std::sin(angle);
    for (float& sample : Block(signal, block)) {
      sample += static_cast<float>(y);
      // The pair holds both new values before either is assigned; otherwise y would be turned with
      // the new x.
      std::tie(x, y) = std::pair(x * cos - y * sin, x * sin + y * cos);
    }
  }
}

void AddHiss(const Hiss& hiss, std::span<const double> hertz, std::minstd_rand& random, Signal& signal) {
  const double fall = DecayPerSample(hiss.decay);
  // There is always a first block to tune to, since `RenderNote` asks for at least one.
  Filter band(hertz[0], hiss.resonance), softener(hertz[0]);
  double gain = hiss.gain;
  for (size_t block = 0; block < hertz.size() && gain > kInaudible; ++block) {
    band.Tune(hertz[block] * hiss.ratio);
    softener.Tune(hertz[block] * hiss.ratio * 2);
    for (float& sample : Block(signal, block)) {
      // The gain falls with each sample, so the noise fades smoothly inside a block too. Every
      // sample draws one random number, so the number drawn depends on how long the noise stays
      // audible.
      sample += static_cast<float>(softener.Process(band.Process(Scatter(random)).band).low * (gain *= fall));
    }
  }
}

void ShapeByMouth(double openHertz, const Note& note, Signal& signal) {
  Filter mouth(kClosedMouthHertz, 2.5);
  for (size_t block = 0; block < signal.size() / kBlock; ++block) {
    // Half a sine wave goes from closed to open and back. The root brings the opening forward: it
    // is widest when the root is 0.5, a quarter of the way through the note, and then closes
    // slowly.
    const double opening = std::sin(kTau / 2 * std::sqrt(Progress(note, ToSeconds(block * kBlock))));
    mouth.Tune(std::lerp(kClosedMouthHertz, openHertz, opening));
    for (float& sample : Block(signal, block)) sample = static_cast<float>(mouth.Process(sample).low);
  }
}

void ApplyEnvelope(const Instrument& instrument, const Note& note, Signal& signal) {
  for (size_t i = 0; i < signal.size(); ++i) {
    const double time = ToSeconds(i);
    // Until the note ends the second factor's argument is 1 or more, which `Ease` holds at 1; it
    // then falls to 0 over the release. A note shorter than the attack starts to fade before it
    // reaches full level.
    const double level = Ease(time / instrument.attack) * Ease(1 - (time - note.length) / instrument.release);
    signal[i] *= static_cast<float>(level * note.strength);
  }
}

}  // namespace

Signal RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& random) {
  // The extra block covers the remainder of the division. A note of 0.5 s with a release of 0.1 s
  // needs 28800 samples, and gets 901 blocks or 28832.
  const std::vector<double> hertz =
      PitchCurve(instrument, note, ToSamples(note.length + instrument.release) / kBlock + 1);
  const double highest = std::ranges::max(hertz);
  Signal signal(hertz.size() * kBlock);
  for (const Overtone& overtone : instrument.overtones) {
    // An overtone is judged by the highest point of the curve and left out entirely if it would go
    // too high there, so it cannot drop out in the middle of a glide.
    if (overtone.ratio * highest < kHighestHertz) AddOvertone(overtone, hertz, signal);
  }
  AddHiss(instrument.hiss, hertz, random, signal);
  if (instrument.mouth > 0) ShapeByMouth(instrument.mouth, note, signal);
  // Being last, the envelope also silences what the mouth filter still rings with.
  ApplyEnvelope(instrument, note, signal);
  return signal;
}

}  // namespace synth
