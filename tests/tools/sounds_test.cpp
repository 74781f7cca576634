/*
 * Goes through every sound in the asset index and checks its loudness, then its ends. Clips of at
 * least 45 seconds count as tunes and must loop smoothly; shorter ones count as effects and must
 * begin and end in silence.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "support/samples.h"
#include "support/sandbox.h"

namespace {

using Samples = std::span<const std::int16_t>;

// Brings 16-bit samples into the range from -1 up to just below 1.
constexpr float kFullScale = 32768;
constexpr float kShortestTune = 45;
/// A fiftieth of a second, in samples of both channels.
constexpr size_t kMoment = 1920;

std::vector<float> Join(Samples first, Samples second = {}) {
  std::vector<float> joined;
  for (const Samples part : {first, second}) {
    for (const std::int16_t sample : part) joined.push_back(sample / kFullScale);
  }
  return joined;
}

/// Across the seam, the wave bends no more than it does just before it, and the sound does not drop out.
void ExpectSeamless(Samples samples) {
  // The clip must hold at least `kMoment` samples, since `last` does not check.
  const std::vector<float> end = Join(samples.last(kMoment));
  // The last and the first pair of samples, put side by side, give one step per channel: the jump
  // that a listener would hear when the tune starts over.
  EXPECT_LE(test::LargestStep(Join(samples.last(2), samples.first(2))), test::LargestStep(end) * 1.2F);
  EXPECT_GT(test::Peak(end), 0.002);
}

void ExpectSoftEnds(Samples samples) {
  // The first and last sample of both channels must be exactly zero.
  EXPECT_EQ(test::Peak(Join(samples.first(2), samples.last(2))), 0);
  EXPECT_LT(test::LargestStep(Join(samples.first(8))), 0.01);
  EXPECT_LT(test::Peak(Join(samples.last(kMoment))), 0.002);
}

TEST(Sounds, NoneClipsOrClicksAndTunesLoopWithoutASeam) {
  test::Sandbox game;
  int tunes = 0, effects = 0;
  for (const auto& [path, file] : engine::GetSystem<engine::AssetLibrary>().Index().AssetFiles()) {
    if (file.kind != "sound") continue;
    SCOPED_TRACE(path);
    const auto clip = engine::Assets::Load<engine::AudioClip>(path);
    const engine::Waveform whole(file.location, std::numeric_limits<double>::infinity());
    const Samples samples = whole.Samples();
    const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
    // Negating as an int matters for -32768, whose opposite does not fit in 16 bits.
    EXPECT_LT(std::max<int>(-*lowest, *highest) / kFullScale, 0.9);
    EXPECT_GT(*highest / kFullScale, 0.1);
    const bool isTune = clip->Length() >= kShortestTune;
    isTune ? ExpectSeamless(samples) : ExpectSoftEnds(samples);
    ++(isTune ? tunes : effects);
  }
  // Without these counts, an index that listed no sounds would pass.
  EXPECT_GT(tunes, 0);
  EXPECT_GT(effects, 0);
}

}  // namespace
