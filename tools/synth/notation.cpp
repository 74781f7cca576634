/*
 * Reads the small words of the notation: numbers, pitches and the steps of a track. `StepReader`
 * keeps a step counter and the number of notes still held, and each word either strikes new notes,
 * lengthens the held ones, drops them or checks a bar. Held notes are known only as the last ones
 * in the caller's list, so nothing else may append to it in between.
 */
#include "synth/notation.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace synth {
namespace {

/// "F#4" or "Bb2".
double ParsePitch(std::string_view text) {
  // A letter's place in this string is its distance from C in semitones, with the blanks standing
  // for the black keys: F is at 5 and A at 9.
  const size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
  const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
  if (letter == text.npos || (text.size() != 2 && !altered) || text.back() < '0' || text.back() > '9') {
    throw std::runtime_error(fmt::format("expected a pitch such as F#4, not \"{}\"", text));
  }
  const int shift = !altered ? 0 : text[1] == '#' ? 1 : -1;
  // A4 gives 12 * 5 + 9 = 69, and Bb2 gives 12 * 3 + 11 - 1 = 46.
  return 12 * (text.back() - '0' + 1) + static_cast<int>(letter) + shift;
}

/// Takes an accent ("!") or a soft mark ("?") off the end of the chord.
double TakeStrength(std::string_view& chord) {
  const double strength = chord.ends_with('!') ? 1.35 : chord.ends_with('?') ? 0.55 : 1;
  if (strength != 1) chord.remove_suffix(1);
  return strength;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    // The last piece has no separator after it, so the step past one must stop at the end of the
    // text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Checking the end as well turns down a number with something after it, such as "4x".
  if (error == std::errc() && end == text.end()) return number;
  throw std::runtime_error(fmt::format("expected a number, not \"{}\"", text));
}

void StepReader::Read(std::string_view word, std::vector<Note>& notes) {
  if (word == "|") return EndBar();
  if (word == ".") {
    held_ = 0;
  } else if (word != "-") {
    Strike(word, notes);
  }
  ++step_;
  // The length is set anew at every step, so a chord followed by two "-" grows to one, two and
  // then three steps. A strummed note can start after the step has ended; it gets length 0, not a
  // negative one.
  for (Note& note : std::span(notes).last(held_)) note.length = std::max(TimeOf(step_) - note.start, 0.0);
}

void StepReader::Strike(std::string_view chord, std::vector<Note>& notes) {
  const double strength = TakeStrength(chord);
  held_ = 0;
  for (const std::string_view name : Split(chord, '+')) {
    const size_t arrow = name.find('>');
    const double pitch = ParsePitch(name.substr(0, arrow));
    // The count of held notes doubles as the note's place in the chord: with a strum of 0.02, the
    // third note starts 0.04 s late.
    notes.push_back({.start = TimeOf(step_) + grid_.strum * static_cast<double>(held_++),
                     .pitch = pitch,
                     .endPitch = arrow == name.npos ? pitch : ParsePitch(name.substr(arrow + 1)),
                     .strength = strength});
  }
}

void StepReader::EndBar() {
  // A bar line takes no time itself. Steps after the last one are not checked here.
  if (step_ - barStart_ != grid_.stepsPerBar) {
    throw std::runtime_error(fmt::format("a bar has {} steps, not {}", grid_.stepsPerBar, step_ - barStart_));
  }
  barStart_ = step_;
}

}  // namespace synth
