/*
 * Holds the fixed table of instruments and looks them up by name. An instrument is data only: a
 * set of overtones, a hiss, or both, with a few values that shape the note. Harmonics works out
 * the regular overtone series when the table is built, and the other entries spell theirs out.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// So long a decay that the sound hardly fades by itself while a note is held.
constexpr double kSustained = 1000;

/// A string's or a throat's series: the higher ones weaker by `slope`, and shorter.
std::vector<Overtone> Harmonics(int count, double slope, double decay) {
  std::vector<Overtone> series;
  // Each overtone is its multiple of the note's pitch, its strength and its decay. With slope 1.4
  // and decay 0.5, the second is {2, 0.38, 0.25} and the eighth {8, 0.054, 0.0625}. The first
  // always keeps strength 1 and the full decay.
  for (double n = 1; n <= count; ++n) series.push_back({n, std::pow(n, -slope), decay / n});
  return series;
}

// Fields left out keep the defaults of Instrument, and those given must follow the order of its
// declaration. Two overtones set close together, such as 1 and 1.002, drift in and out of step: on
// a note of 440 Hz they beat about 0.9 times a second. The table is built at program start, so it
// must not be searched from another file's static initialiser.
const std::vector<Instrument> kInstruments = {
    // Struck and plucked
    {.name = "marimba",
     .overtones = {{1, 1, 0.38}, {4, 0.22, 0.07}, {9.9, 0.04, 0.02}},
     .hiss = {0.25, 2, 1.5, 0.006},
     .release = 0.5},
    {.name = "kalimba",
     .overtones = {{1, 1, 0.55}, {2, 0.1, 0.25}, {5.9, 0.12, 0.035}},
     .hiss = {0.15, 3, 2, 0.004},
     .release = 0.6},
    {.name = "chime",
     .overtones = {{1, 0.8, 0.6}, {1.002, 0.2, 0.7}, {2.76, 0.14, 0.16}, {5.4, 0.04, 0.05}},
     .attack = 0.0015,
     .release = 0.8},
    {.name = "piano",
     .overtones =
         {{1, 0.8, 1.5}, {1.003, 0.2, 1.5}, {2, 0.35, 0.8}, {3, 0.12, 0.4}, {4, 0.05, 0.25}, {7, 0.04, 0.06}},
     .attack = 0.005,
     .release = 0.22},
    {.name = "pluck", .overtones = Harmonics(8, 1.4, 0.5), .attack = 0.003, .release = 0.2},
    {.name = "bass",
     .overtones = {{1, 1, 0.9}, {2, 0.55, 0.5}, {3, 0.25, 0.28}, {4, 0.1, 0.16}, {5, 0.04, 0.1}},
     .attack = 0.008,
     .release = 0.09},

    // Held
    {.name = "flute",
     .overtones = {{1, 1, 4}, {2, 0.16, 3}, {3, 0.07, 2}},
     .hiss = {0.12, 2, 4, 0.5},
     .attack = 0.05,
     .release = 0.16,
     .scoop = -0.3,
     .vibrato = 0.1},
    {.name = "pad",
     .overtones = {{0.998, 0.3, kSustained},
                   {1.001, 0.7, kSustained},
                   {2.003, 0.2, kSustained},
                   {2.996, 0.07, kSustained}},
     .attack = 0.5,
     .release = 0.7},
    {.name = "cat",
     .overtones = Harmonics(9, 1.2, kSustained),
     .attack = 0.035,
     .release = 0.09,
     .scoop = -3,
     .vibrato = 0.25,
     .mouth = 2100},

    // Knocks and noises: the note says how high they sound
    {.name = "wood",
     .overtones = {{1, 1, 0.028}, {2.57, 0.35, 0.012}, {4.2, 0.12, 0.007}},
     .hiss = {0.6, 2.2, 1.5, 0.005},
     .attack = 0.001},
    {.name = "bubble", .overtones = {{1, 1, 0.05}, {2, 0.1, 0.025}}, .attack = 0.003, .scoop = -9},
    {.name = "band", .overtones = Harmonics(5, 1.5, 0.16), .attack = 0.004, .scoop = -5, .vibrato = 2},
    {.name = "thump",
     .overtones = {{1, 1, 0.07}, {2.3, 0.2, 0.03}},
     .attack = 0.003,
     .release = 0.2,
     .scoop = 9},
    {.name = "crack", .hiss = {3, 1, 2.2, 0.016}, .attack = 0.001},
    {.name = "brush", .hiss = {2, 1, 0.9, 0.08}, .attack = 0.012, .release = 0.2},
    {.name = "shaker", .hiss = {2, 1, 2, 0.028}, .attack = 0.012},
    {.name = "wind", .hiss = {3, 1, 2.5, kSustained}, .attack = 0.16, .release = 0.2},
};

}  // namespace

// The name must match exactly, capitals included. The result points into the table, which never
// changes, so it may be kept and must not be deleted. An unknown name gives null, which the caller
// has to check for. If two entries shared a name, the first would win.
const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == kInstruments.end() ? nullptr : &*found;
}

}  // namespace synth
