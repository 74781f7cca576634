/*
 * Checks the synthesizer by parsing short scores written inline and, in most cases, performing
 * them. The first test looks at the parsed notes alone. The others render the sound and judge
 * pitch, loudness, repeatability and the wrap of a loop from its samples, so they need no recorded
 * audio.
 */
#include <gmock/gmock.h>

#include "synth/mastering.h"
#include "synth/performance.h"

namespace synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Score, ReadsHoldsChordsGlidesSwingAndPhrases) {
  const Score score = ParseScore(
      "tempo 60  beats 2  swing 0.2\n"
      "phrase bar\n"
      "  A4 - . C4+Eb4>F#4? |\n"
      "track piano\n"
      "  $bar*2\n");
  const std::vector<Note>& notes = score.tracks.at(0).notes;
  ASSERT_EQ(notes.size(), 6U);
  // Times are computed and so compared within a tolerance; pitches and strength must match
  // exactly. With 4 steps in a bar of 2 beats at tempo 60, a step lasts 0.5 s. The chord on the
  // fourth step would start at 1.5 s, and a swing of 0.2 steps moves it to 1.6 s.
  const auto note = [](double start, double length, double pitch, double endPitch, double strength) {
    return testing::FieldsAre(testing::DoubleNear(start, 1e-9), testing::DoubleNear(length, 1e-9), pitch,
                              endPitch, strength);
  };
  EXPECT_THAT(notes[0], note(0, 1, 69, 69, 1));
  EXPECT_THAT(notes[1], note(1.6, 0.4, 60, 60, 0.55));
  EXPECT_THAT(notes[5], note(3.6, 0.4, 63, 66, 0.55));
}

TEST(Score, SaysWhatIsWrongAndWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n\ntrack kazoo", "line 3: unknown instrument \"kazoo\""},
      {"tempo fast", "expected a number"},
      {"tempo 0", "must be positive"},
      {"track piano  wobble 1", "unknown setting \"wobble\""},
      {"track piano\n  H4", "line 2: expected a pitch"},
      {"track piano\n  C4 - - |", "a bar has 8 steps, not 3"},
      {"phrase a\n  $a", "unknown phrase \"a\""},
      {"  C4", "steps belong to a phrase or a track"},
      {"loop 1\ntrack piano\n  C4", "does not last the loop's 1 bars"},
      {"track piano\n  . .", "no notes"},
      {"loudness 0\ntrack wood\n  C5", "it would clip"},
  };
  for (const auto& [text, message] : cases) {
    // Parsing and performing both run inside the lambda, so a case passes whichever of them
    // throws.
    EXPECT_THAT([text = text] { Perform(ParseScore(text)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST(Synth, PlaysInTuneAtTheAskedLoudnessAndTheSameEveryTime) {
  const Score score = ParseScore("tempo 30  loudness -18\ntrack kalimba\n  A4");
  const Stereo sound = Perform(score);
  int cycles = 0;
  // The window is one second long, so the count of upward zero crossings is the frequency in
  // hertz.
  for (size_t i = ToSamples(0.2); i < ToSamples(1.2); ++i)
    cycles += sound.left[i - 1] < 0 && sound.left[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(Loudness(sound), -18, 0.01);
  EXPECT_EQ(sound.left, Perform(score).left);
}

TEST(Synth, ALoopsLastNoteRingsOnIntoItsBeginning) {
  // The note is on the last of the bar's 8 steps, so sound in the first 200 samples has to be its
  // tail, wrapped round.
  const Stereo sound = Perform(ParseScore("loop 1\ntrack chime  reverb 0.5\n  . . . . . . . C5 |"));
  EXPECT_EQ(sound.Size(), ToSamples(2));
  EXPECT_GT(*std::max_element(sound.left.begin(), sound.left.begin() + 200), 0.02);
}

}  // namespace
}  // namespace synth
