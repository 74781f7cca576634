/*
 * Plays a clip of constant level through a simulated device and checks what comes out of it.
 * Because the clip is flat, the last sample heard gives the product of all volumes directly, and
 * any jump between samples comes from the engine. The game's frames and the device's listening
 * advance separately: frames move a source's play time, while listening uses up the sound itself.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/samples.h"
#include "support/sandbox.h"
#include "synth/wav_writer.h"

namespace engine {
namespace {

using test::Peak;

/// A second of a steady level, in which any abrupt change shows as a step.
std::string Plateau(float level) {
  const synth::Signal channel(AudioOutput::kSampleRate, level);
  return synth::EncodeWav({channel, channel});
}

class Audio : public testing::Test {
 protected:
  /// Runs a frame, and gives what the device plays next.
  std::vector<float> Listen(float seconds = 0.05F) {
    // The frame comes first, so that a change made by the test is handed on before the device
    // plays.
    game.RunFrames();
    return game.GetHost().Audio().Listen(seconds);
  }
  // The last sample of the piece, by which time a change of volume has finished its ramp.
  float SettledLevel() { return Listen().back(); }

  test::Sandbox game{
      {.files = {{"sound/plateau.wav", Plateau(0.5F)}, {"sound/broken.wav", "RIFF, but no more"}}}};
  Ref<AudioSource> source =
      game.Spawn<AudioSource>(R"({"AudioSource": {"clip": "plateau", "track": "audio/SFX"}})");
};

TEST_F(Audio, TimeFollowsTheFramesAndThePitchButNotTheTimeScale) {
  Time::SetTimeScale(0);
  source->pitch = 2;
  source->SetPlayTime(0.25F);
  source->Play();
  game.RunFrames(15);
  // Fifteen frames are a quarter second, doubled by the pitch: 0.25 + 0.5 = 0.75. The same again
  // reaches 1.25, which the loop brings back to 0.25.
  EXPECT_NEAR(source->PlayTime(), 0.75, 1e-4);
  source->loop = true;
  game.RunFrames(15);
  EXPECT_NEAR(source->PlayTime(), 0.25, 1e-4);
  source->loop = false;
  // Twenty-two frames lead to about 0.983 of the one-second clip, and the next one passes its end.
  game.RunFrames(22);
  EXPECT_TRUE(source->IsPlaying());
  game.RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Peak(Listen()), 0) << "a sound that no device took must not wait for one";
}

TEST_F(Audio, SourceTrackAndMasterVolumesMultiply) {
  source->Play();
  EXPECT_NEAR(SettledLevel(), 0.5, 1e-3);
  source->SetVolume(0.5F);
  source->track->decibels = -6.02F;
  GetSystem<AudioSystem>().SetMasterVolume(0.5F);
  // Four factors of a half, as -6.02 dB halves too: 0.0625. The one-shot of scale 2 adds 0.125,
  // which shows that the source's own volume applies to it as well.
  EXPECT_NEAR(SettledLevel(), 0.0625, 1e-3);
  source->PlayOneShot(source->Clip(), 2);
  EXPECT_NEAR(SettledLevel(), 0.1875, 1e-3);
  source->track->decibels = -80;
  // The lowest level means exact silence here, not a very faint sound.
  EXPECT_EQ(SettledLevel(), 0);
}

TEST_F(Audio, NothingThatIsDoneToASoundClicks) {
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { source->Play(); }, 0.5},
      {[&] { source->SetVolume(0); }, 0},
      {[&] { source->SetVolume(1); }, 0.5},
      {[&] { source->SetPlayTime(0.98F); }, 0.5},
      {[&] { game.GetEngine().SetPaused(true); }, 0},
      {[&] { game.GetEngine().SetPaused(false); }, 0.5},
      {[&] { source->Stop(); }, 0},
      {[&] { source->Play(); }, 0.5},
      {[&] { Destroy(source->GetObject()); }, 0},
  };
  // Lets the jump to 0.98 s run over the clip's end within the next piece and still be heard at
  // full level.
  source->loop = true;
  // Starts with one silent sample per channel, so the onset of the first sound is measured as a
  // step too.
  std::vector<float> heard(2);
  for (const auto& [change, level] : changes) {
    change();
    std::ranges::copy(Listen(), std::back_inserter(heard));
    EXPECT_NEAR(heard.back(), level, 1e-3) << "after " << heard.size() << " samples";
  }
  EXPECT_LT(test::LargestStep(heard), 0.002);
}

TEST_F(Audio, APausedSoundKeepsItsPlaceAndAnEndedOnePlaysItsTail) {
  source->Play();
  Listen(0.5F);
  game.GetEngine().SetPaused(true);
  // The device plays on for longer than the whole clip while the game is paused. The sound must
  // not use up any of its length.
  game.GetHost().Audio().Listen(2);
  game.GetEngine().SetPaused(false);
  game.RunSeconds(1.1);
  EXPECT_FALSE(source->IsPlaying());
  // The game's clock has passed the end, but the device has played just half a second. With 0.4 s
  // more it is at 0.9 and still sounding, and after another 0.2 it has ended.
  EXPECT_NEAR(Listen(0.4F).back(), 0.5, 1e-3);
  EXPECT_EQ(Listen(0.2F).back(), 0);
}

TEST_F(Audio, ManySoundsAtOnceDoNotClip) {
  for (int i = 0; i < 3; ++i) source->PlayOneShot(source->Clip());
  // Three times 0.5 would be 1.5, so the mix has to be held below 1 while staying loud.
  EXPECT_THAT(Peak(Listen()), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
}

TEST_F(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  source->spatialBlend = 1;
  source->GetTransform().SetPosition({4, 0, 0});
  source->Play();
  EXPECT_NEAR(SettledLevel(), 0.5, 1e-3) << "flat without a listener";
  game.Spawn(R"({"AudioListener": {}})");
  const std::vector<float> heard = Listen();
  // Channels alternate, left then right, so the last two samples are one of each. The source is to
  // the right at distance 4, where 0.5 has fallen to a quarter.
  EXPECT_EQ(heard.end()[-2], 0);
  EXPECT_NEAR(heard.back(), 0.125, 1e-3);
}

TEST_F(Audio, ABrokenFileIsNamed) {
  EXPECT_THAT([] { Assets::Load<AudioClip>("broken"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("sound/broken.wav")));
}

}  // namespace
}  // namespace engine
