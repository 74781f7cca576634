/*
 * Parses a score line by line into tracks of timed notes. A line at the margin closes the open
 * section and starts another, or changes the settings; an indented line feeds its words to
 * whichever phrase or track is open. Phrases are stored as words and replayed into a track, where
 * a `StepReader` gives them their times. The words are views into the score's text, which must
 * outlive the reader.
 */
#include "synth/score.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "synth/notation.h"

namespace synth {
namespace {

using Words = std::span<const std::string_view>;
using Settings = std::map<std::string_view, double*>;

/// Reads pairs of a name and a number.
void ReadSettings(Words words, const Settings& settings) {
  // A name without a value at the end gets an empty text, which `ParseNumber` turns down.
  for (size_t i = 0; i < words.size(); i += 2) {
    const auto setting = settings.find(words[i]);
    if (setting == settings.end()) throw std::runtime_error(fmt::format("unknown setting \"{}\"", words[i]));
    *setting->second = ParseNumber(i + 1 < words.size() ? words[i + 1] : "");
  }
}

/// A line at the margin sets the piece up or opens a phrase or a track; indented lines hold their steps.
class ScoreReader {
 public:
  void ReadLine(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, ' ');
    // This comes before the test for indentation, so a comment may stand among the steps.
    if (words.empty() || words[0].starts_with('#')) return;
    if (line.starts_with(' ')) return ReadSteps(words);
    if (words.size() == 2 && words[0] == "phrase") return OpenPhrase(words[1]);
    if (words.size() >= 2 && words[0] == "track") return OpenTrack(words[1], Words(words).subspan(2));
    ReadHeading(words);
  }

  Score Finish() {
    // The last track has no line after it to close it, so its length is checked here.
    CloseSection();
    if (std::ranges::all_of(score_.tracks, [](const Track& track) { return track.notes.empty(); })) {
      throw std::runtime_error("the score has no notes");
    }
    // Bars become seconds: 4 bars of 4 beats at tempo 120 last 4 * 4 * 60 / 120 = 8 s. With no
    // loop set this stays 0.
    score_.loop = loopBars_ * beats_ * 60 / tempo_;
    return std::move(score_);
  }

 private:
  void ReadHeading(Words words) {
    ReadSettings(words, {{"tempo", &tempo_},
                         {"beats", &beats_},
                         {"swing", &swing_},
                         {"loop", &loopBars_},
                         {"room", &score_.room},
                         {"loudness", &score_.loudness}});
    // A track copies tempo, beats and swing into its grid when it opens, so a later change would
    // leave the tracks out of step with each other.
    if (!score_.tracks.empty()) throw std::runtime_error("settings come before the first track");
    if (tempo_ <= 0 || beats_ <= 0 || score_.room <= 0 || loopBars_ < 0) {
      throw std::runtime_error("tempo, beats, room and loop must be positive");
    }
  }

  void OpenPhrase(std::string_view name) {
    CloseSection();
    const auto [phrase, isNew] = phrases_.try_emplace(name);
    if (!isNew) throw std::runtime_error(fmt::format("there is already a phrase \"{}\"", name));
    // The pointer stays good while more phrases are added, because a map does not move its
    // elements.
    phrase_ = &phrase->second;
  }

  void OpenTrack(std::string_view instrument, Words settings) {
    CloseSection();
    Track& track = score_.tracks.emplace_back(Track{.instrument = FindInstrument(instrument)});
    if (!track.instrument) throw std::runtime_error(fmt::format("unknown instrument \"{}\"", instrument));
    // Steps are counted per beat, so by default a step is half a beat.
    double steps = 2, strum = 0;
    ReadSettings(settings, {{"gain", &track.gain},
                            {"pan", &track.pan},
                            {"reverb", &track.reverb},
                            {"steps", &steps},
                            {"strum", &strum}});
    if (steps <= 0) throw std::runtime_error("steps must be positive");
    // At tempo 120 with 4 beats and 2 steps, a step lasts 60 / 120 / 2 = 0.25 s and a bar has 8 of
    // them. Swing applies only to two steps a beat.
    steps_.emplace(
        Grid{60 / tempo_ / steps, static_cast<int>(steps * beats_), steps == 2 ? swing_ : 0, strum});
  }

  void CloseSection() {
    // Runs when the next section opens or the score ends, hence "the track above": the line number
    // in the message is that of the next section, and at the end of the score there is none.
    // Without a loop, tracks may differ in length.
    if (steps_ && loopBars_ > 0 && steps_->Steps() != loopBars_ * steps_->StepsPerBar()) {
      throw std::runtime_error(fmt::format("the track above does not last the loop's {} bars", loopBars_));
    }
    steps_.reset();
    phrase_ = nullptr;
  }

  void ReadSteps(Words words) {
    for (const std::string_view word : words) ReadWord(word);
  }

  void ReadWord(std::string_view word) {
    // Calls are expanded before the open phrase is looked at, so a phrase stores only plain words,
    // and a later phrase can be built from earlier ones.
    if (word.starts_with('$')) return PlayPhrase(word.substr(1));
    if (phrase_) return phrase_->push_back(word);
    if (!steps_) throw std::runtime_error("steps belong to a phrase or a track");
    steps_->Read(word, score_.tracks.back().notes);
  }

  /// "name", or "name*4" for four times.
  void PlayPhrase(std::string_view call) {
    const size_t star = call.find('*');
    const auto phrase = phrases_.find(call.substr(0, star));
    // A phrase that called itself would append to the list it is being read from, which can move
    // the words away during the loop.
    if (phrase == phrases_.end() || &phrase->second == phrase_) {
      throw std::runtime_error(fmt::format("unknown phrase \"{}\"", call.substr(0, star)));
    }
    // Counting down to 0 means that "*0" plays nothing and "*2.5" plays three times.
    for (double times = star == call.npos ? 1 : ParseNumber(call.substr(star + 1)); times > 0; --times) {
      ReadSteps(phrase->second);
    }
  }

  Score score_;
  double tempo_ = 120, beats_ = 4, swing_ = 0, loopBars_ = 0;
  std::map<std::string_view, std::vector<std::string_view>> phrases_;
  std::vector<std::string_view>* phrase_ = nullptr;
  std::optional<StepReader> steps_;
};

}  // namespace

Score ParseScore(std::string_view text) {
  ScoreReader reader;
  for (const std::string_view line : Split(text, '\n')) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      const auto number = 1 + std::count(text.data(), line.data(), '\n');
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return reader.Finish();
}

}  // namespace synth
