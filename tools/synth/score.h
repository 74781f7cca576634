#pragma once

#include <string_view>
#include <vector>

#include "synth/instrument.h"

namespace synth {

struct Note {
  double start = 0, length = 0;    ///< In seconds.
  double pitch = 0, endPitch = 0;  ///< In semitones, with A4 at 69. It glides from the one to the other.
  double strength = 1;
};

struct Track {
  const Instrument* instrument = nullptr;
  double gain = 0;    ///< In dB.
  double pan = 0;     ///< From -1 (left) to 1.
  double reverb = 0;  ///< The share sent to the room.
  std::vector<Note> notes;
};

struct Score {
  double loudness = -20;  ///< What `Loudness` gives for the finished sound.
  double room = 0.8;      ///< Seconds in which the reverb falls by 60 dB.
  double loop = 0;        ///< The loop's length in seconds; 0 for a sound that ends.
  std::vector<Track> tracks;
};

/// Reads the notation of docs/sound.md. Throws `std::runtime_error` with the line and what is wrong in it.
Score ParseScore(std::string_view text);

}  // namespace synth
