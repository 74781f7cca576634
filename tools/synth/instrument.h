#pragma once

#include <string_view>
#include <vector>

namespace synth {

/// One sine of a tone. Here and below, a `decay` is the seconds it takes to fall to 1/e.
struct Overtone {
  double ratio;  ///< Its frequency over the note's.
  double gain;
  double decay;
};

/// A band of noise: the knock of a mallet, a breath, or all there is of a brush.
struct Hiss {
  double gain = 0;
  double ratio = 1;  ///< The band's centre over the note's frequency.
  double resonance = 1;
  double decay = 1;
};

struct Instrument {
  std::string_view name;
  std::vector<Overtone> overtones;
  Hiss hiss;
  double attack = 0.002;
  double release = 0.1;  ///< Seconds from the end of the note to silence.
  double scoop = 0;      ///< Semitones off pitch at the start; it settles within some hundredths of a second.
  double vibrato = 0;    ///< Depth in semitones.
  double mouth = 0;      ///< In Hz: a resonance that opens up to here and closes again, as in "meow".
};

/// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace synth
