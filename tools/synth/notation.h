#pragma once

#include <string_view>
#include <vector>

#include "synth/score.h"

namespace synth {

/// The pieces of `text` between the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

double ParseNumber(std::string_view text);

/// How a track's steps fall in time.
struct Grid {
  double stepSeconds = 0;
  int stepsPerBar = 0;
  double swing = 0;  ///< The share of a step by which every second step is late.
  double strum = 0;  ///< Seconds between the notes of a chord.
};

/// Turns one track's steps into notes: "C4+E4" strikes, "-" holds, "." rests and "|" ends a bar.
class StepReader {
 public:
  explicit StepReader(Grid grid) : grid_(grid) {}

  /// Adds to `notes`, which must be the same list every time. Throws `std::runtime_error` for a bad word.
  void Read(std::string_view word, std::vector<Note>& notes);

  int Steps() const { return step_; }
  int StepsPerBar() const { return grid_.stepsPerBar; }

 private:
  void Strike(std::string_view chord, std::vector<Note>& notes);
  void EndBar();
  double TimeOf(int step) const { return (step + step % 2 * grid_.swing) * grid_.stepSeconds; }

  Grid grid_;
  int step_ = 0;
  int barStart_ = 0;
  size_t held_ = 0;  ///< How many of the last notes are still sounding.
};

}  // namespace synth
