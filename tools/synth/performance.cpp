/*
 * Mixes a parsed score into the finished sound. Each note is rendered alone and added to the dry
 * left and right and to a mono send, and the room's answer to that send joins the mix at the end.
 * One random generator runs through all the tracks, so adding or changing a note also alters the
 * scatter of those after it.
 */
#include "synth/performance.h"

#include <algorithm>

#include "synth/mastering.h"
#include "synth/reverb.h"
#include "synth/voice.h"

namespace synth {
namespace {

/// No hand strikes twice alike: strength varies by this share, and in a tune each note is up to this late.
constexpr double kStrengthScatter = 0.1;
constexpr double kLatestSeconds = 0.008;

void Add(const Signal& signal, double gain, size_t start, Signal& into) {
  into.resize(std::max(into.size(), start + signal.size()));
  for (size_t i = 0; i < signal.size(); ++i) into[start + i] += signal[i] * static_cast<float>(gain);
}

void PlayTrack(const Track& track, double lateness, std::minstd_rand& random, Stereo& mix, Signal& send) {
  // Pan becomes an angle from 0 to 90 degrees. In the middle both sides get 0.71, so the power
  // stays the same wherever a track sits.
  const double angle = (track.pan + 1) * kTau / 8;
  for (const Note& note : track.notes) {
    const Signal signal = RenderNote(*track.instrument, note, random);
    const double gain = FromDecibels(track.gain) * (1 + kStrengthScatter * Scatter(random));
    // The absolute value makes a note late but never early, so a start cannot fall below 0.
    const size_t start = ToSamples(note.start + lateness * std::abs(Scatter(random)));
    Add(signal, gain * std::cos(angle), start, mix.left);
    Add(signal, gain * std::sin(angle), start, mix.right);
    Add(signal, gain * track.reverb, start, send);
  }
}

Stereo PlayInRoom(const Score& score) {
  std::minstd_rand random;
  Stereo mix;
  Signal send;
  for (const Track& track : score.tracks)
    PlayTrack(track, score.loop > 0 ? kLatestSeconds : 0, random, mix, send);
  // Half as long again as the 60 dB fall leaves room for 90 dB of decay.
  send.resize(send.size() + ToSamples(score.room * 1.5));
  mix.Resize(send.size());
  AddReverb(send, score.room, mix);
  return mix;
}

}  // namespace

Stereo Perform(const Score& score) {
  Stereo sound = PlayInRoom(score);
  // Wrapping adds samples together, so it must come before the level is measured. Trimming
  // compares with a fixed level, so it must come after.
  if (score.loop > 0) WrapRound(sound, ToSamples(score.loop));
  SetLoudness(sound, score.loudness);
  if (score.loop == 0) TrimTail(sound);
  return sound;
}

}  // namespace synth
