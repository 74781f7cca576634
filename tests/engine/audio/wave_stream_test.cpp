#include <gtest/gtest.h>

#include "engine/audio/voice.h"
#include "support/sandbox.h"
#include "synth/wav_writer.h"

namespace engine {
namespace {

constexpr int kRate = AudioOutput::kSampleRate;

/// Long enough to be streamed, and different in every frame and channel, so that any frame heard out of place
/// shows.
std::filesystem::path WriteLongSound(const test::TemporaryFolder& folder) {
  synth::Stereo sound;
  sound.Resize(static_cast<size_t>(Waveform::kStreamedFrom + 2) * kRate);
  for (size_t i = 0; i < sound.Size(); ++i) {
    sound.left[i] = 0.8F * std::sin(static_cast<float>(i) * 0.001F);
    sound.right[i] = 0.5F * std::cos(static_cast<float>(i) * 0.0007F);
  }
  folder.Write("long.wav", synth::EncodeWav(sound));
  return folder.Path() / "long.wav";
}

/// What a voice plays over `seconds`, in pieces of a device's buffer, with the game topping up between them
/// as long as `fed`.
std::vector<float> Hear(Voice& voice, double seconds, bool fed = true) {
  std::vector<float> heard(static_cast<size_t>(seconds * kRate) * AudioOutput::kChannels);
  constexpr size_t kPiece = 1024;
  for (size_t at = 0; at < heard.size(); at += kPiece) {
    voice.AddTo(std::span(heard).subspan(at, std::min(kPiece, heard.size() - at)), false);
    if (fed) voice.Fill();
  }
  return heard;
}

TEST(WaveStream, AStreamedVoiceSoundsLikeAWholeOneThroughSeeksLoopsAndPitch) {
  const test::TemporaryFolder folder;
  const auto file = WriteLongSound(folder);
  const auto streamed = std::make_shared<const Waveform>(file);
  const auto whole = std::make_shared<const Waveform>(file, std::numeric_limits<double>::infinity());
  ASSERT_TRUE(streamed->IsStreamed());
  ASSERT_FALSE(whole->IsStreamed());
  ASSERT_EQ(streamed->Frames(), whole->Frames());

  const struct {
    double start;
    VoiceSettings settings;
    double seconds;
  } cases[] = {
      {0, {.loop = false}, 13},    // to its end, and silence after it
      {11.5, {.loop = true}, 3},   // round its end, from a seek
      {3.25, {.pitch = 1.7F}, 2},  // faster than the ring is topped up in one piece
      {25.1, {.loop = true}, 1},   // a seek past the end lands where a loop would
      {5, {.pitch = 0.37F, .loop = true}, 1},
  };
  for (const auto& [start, settings, seconds] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << start << " s at pitch " << settings.pitch);
    Voice fromFile(streamed, start, settings), inMemory(whole, start, settings);
    EXPECT_EQ(Hear(fromFile, seconds), Hear(inMemory, seconds));
    EXPECT_EQ(fromFile.IsFinished(), inMemory.IsFinished());
  }
}

TEST(WaveStream, AVoiceThatOutrunsTheGameIsSilentAndThenPicksUpInPlace) {
  const test::TemporaryFolder folder;
  const auto file = WriteLongSound(folder);
  Voice fromFile(std::make_shared<const Waveform>(file), 0, {}),
      inMemory(std::make_shared<const Waveform>(file, std::numeric_limits<double>::infinity()), 0, {});
  const double starving = static_cast<double>(WaveStream::kRingFrames) / kRate + 1;
  const std::vector<float> starved = Hear(fromFile, starving, false);
  Hear(inMemory, starving);
  const auto ringEnd = starved.begin() + WaveStream::kRingFrames * AudioOutput::kChannels;
  EXPECT_TRUE(std::all_of(ringEnd, starved.end(), [](float sample) { return sample == 0; }));
  fromFile.Fill();
  EXPECT_EQ(Hear(fromFile, 1), Hear(inMemory, 1));
}

}  // namespace
}  // namespace engine
