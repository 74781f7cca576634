/*
 * Calls the template's haptics, audio and system messages as game code would and checks what comes
 * out at the other end: recorded vibrations, the state of audio sources, or the texts on screen.
 * Tests set up a sandbox, act, and let game.Wait pass the time that clips, fades and toasts need
 * before they look. Logged errors are compared as exact lists, so an extra error fails a test just
 * as a lost one does. What has to outlive a session is checked by several launches over one data
 * folder.
 */
#include <gmock/gmock.h>

#include "pipkin/template/audio/audio_case.h"
#include "pipkin/template/audio/audio_clip_handler.h"
#include "pipkin/template/audio/music_source.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/haptics/haptic_handler.h"
#include "pipkin/template/haptics/haptic_wrapper.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/template/template_sandbox.h"
#include "shell/platform/native/vibrator.h"

namespace Pipkin {
namespace {

using engine::AudioSource;
using test::LaunchTemplate;
using test::TemplateSandbox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The last two numbers of a beat are its start and length in seconds, the first its intensity:
// full strength from 0.25 to 0.375, then half strength from 0.5 to 0.75.
const HapticPattern kKnock{"knock", {{1, 0, 0.25F, 0.125F}, {0.5F, 0, 0.5F, 0.25F}}};

struct Hand : engine::Object {
  Hand() {
    // The lambda keeps a pointer to this Hand, so a Hand must stay where it was built while it is
    // subscribed.
    Vibrator::vibrated.Add(this, [this](const Vibration& vibration) { felt.push_back(vibration); });
  }
  std::vector<Vibration> felt;
};

TEST(TemplateHaptics, PresetsAndPatternsReachTheVibrator) {
  TemplateSandbox game;
  Hand hand;
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  Haptic::Play(Haptic::HAPTIC_MEDIUM);
  Haptic::Play(0, 1);
  Haptic::Play(kKnock);
  Haptic::RegisterPattern(kKnock);
  Haptic::RegisterPattern({"knock", {}});
  Haptic::Play("knock");
  // Times alternate between pause and beat in milliseconds: 250 off, 125 on, 125 off (0.375 to
  // 0.5), 250 on. Half intensity is 0.5 * 255 = 127.5, rounded to 128. Play(0, 1) adds no
  // vibration, and the knock is felt once.
  EXPECT_THAT(hand.felt, ElementsAre(Vibration{{50}, {1}}, Vibration{{80}, {102}},
                                     Vibration{{250, 125, 125, 250}, {0, 255, 0, 128}}));
  // A web vibration pattern begins with a beat, not a pause, so a beat of 0 goes in front to keep
  // the first 250 ms silent.
  EXPECT_THAT(WebHapticWrapper::ConvertPattern(kKnock), ElementsAre(0, 250, 125, 125, 250));
  Haptic::RegisterPattern({"empty", {}});
  Haptic::Play("empty");
  // This is the whole log, so registering "knock" a second time raises no error.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("[Haptic]: Failed to play pattern with ID: empty!"));
}

// Android has amplitude control from API level 26. At 25 each beat gets 255, whether it asked for
// 1 or 128, while pauses stay 0 and the timings do not change.
TEST(TemplateHaptics, AnOldDeviceHasOneStrength) {
  TemplateSandbox game({.settings = R"({"device": {"apiLevel": 25}})"});
  Hand hand;
  Haptic::RegisterPattern(kKnock);
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  Haptic::Play(kKnock);
  EXPECT_THAT(hand.felt,
              ElementsAre(Vibration{{50}, {255}}, Vibration{{250, 125, 125, 250}, {0, 255, 0, 255}}));
}

TEST(TemplateHaptics, ADeviceWithoutAMotorSaysSoOnceAndPlaysNothing) {
  TemplateSandbox game({.settings = R"({"device": {"vibrator": false}})"});
  Hand hand;
  Haptic::Play(Haptic::HAPTIC_HARD);
  Haptic::Play(Haptic::PATTERN_LIGHT);
  EXPECT_THAT(hand.felt, IsEmpty());
  // Two plays leave one error, so the failed start is reported once and not per call.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("[Haptic]: Failed to Initialize haptic module!"));
}

TEST(TemplateHaptics, QuickRepeatsRiseAndAPauseStartsOver) {
  TemplateSandbox game;
  Hand hand;
  HapticHandler handler;
  handler.advancedSettings = handler.dynamicIntensity = true;
  handler.minDelay = 0.1F;
  handler.intensitySteps = 2;
  // The play after 0.05 s falls within minDelay and is dropped without using up a step. The pause
  // of 1.1 s is long enough to reset the climb.
  for (const double pause : {0.0, 0.05, 0.2, 0.2, 0.2, 1.1}) {
    game.Wait(pause);
    handler.Play();
  }
  std::vector<int> amplitudes;
  for (const Vibration& vibration : hand.felt) amplitudes.push_back(vibration.amplitudes.at(0));
  // Two steps lead from 0.2 to 1: 0.2 * 255 = 51, 0.6 * 255 = 153, then 255. A further repeat
  // stays at 255.
  EXPECT_THAT(amplitudes, ElementsAre(51, 153, 255, 255, 51));
}

TEST(TemplateAudio, SwitchesSurviveARestart) {
  const test::TemporaryFolder data;
  LaunchTemplate(data, 0, [](auto&) { Haptic::SetIsActive(false); });
  LaunchTemplate(data, 0, [](auto&) { AudioController::SetVolume(AudioType::Sound, 0.5F); });
  LaunchTemplate(data, 0, [](auto&) {
    Hand hand;
    PlayButtonFeedback();
    EXPECT_THAT(hand.felt, IsEmpty());
    EXPECT_EQ(engine::FindComponent<AudioSource>()->Volume(), 0.5F);
    // Half volume already counts as not active here, while the untouched music counts as active.
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Music));
  });
}

// Six sounds at once need six sources. The second round must find those six free again instead of
// adding more.
TEST(TemplateAudio, ThePoolGrowsOnlyWhileAllSourcesAreBusy) {
  TemplateSandbox game;
  for (int round = 0; round < 2; ++round) {
    for (int sound = 0; sound < 6; ++sound)
      AudioController::PlaySound(AudioController::GetAudioClips()->tileClick, 0.5F);
    AudioController::SetVolume(AudioType::Sound, 0.5F);
    AudioController::SetVolume(AudioType::Music, 0);
    EXPECT_EQ(engine::FindComponents<AudioSource>().size(), 6);
    // The sound's own 0.5 times the type's 0.5 gives 0.25. Music at 0 must not touch it.
    EXPECT_EQ(engine::FindComponent<AudioSource>()->Volume(), 0.25F);
    // Gives the clips time to end, or the next round would find the sources busy and the count
    // would pass 6.
    game.Wait(2);
  }
  AudioController::PlaySound(engine::Ref<engine::AudioClip>());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("[AudioController]: Audio clip is null"));
}

// Init with an empty catalogue logs the single error. Later calls add none, create no source, and
// leave the volume at 1 although 0 was set.
TEST(TemplateAudio, WithoutACatalogueCallsDoNothing) {
  test::PipkinSandbox game;
  AudioController::Init({}, 4);
  PlayButtonFeedback();
  AudioController::PlaySound(engine::Assets::Load<engine::AudioClip>("typing"), engine::Vec3(0));
  AudioController::SetVolume(AudioType::Sound, 0);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1);
  EXPECT_FALSE(engine::FindComponent<AudioSource>());
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Audio Clips is NULL!")));
}

TEST(TemplateAudio, OneMusicPlaysAtATimeAtItsAuthoredShare) {
  TemplateSandbox game;
  const auto spawnMusic = [&] {
    const auto source = game.Spawn<AudioSource>(
        R"({"AudioSource": {"clip": "main_song", "volume": 0.5}, "MusicSource": {"activateAutomatically": true}})");
    game.Wait(0.5);
    return source;
  };
  const auto first = spawnMusic();
  first->GetComponent<MusicSource>()->SetAsDefault();
  const auto second = spawnMusic();
  EXPECT_TRUE(second->IsPlaying() && !first->IsPlaying());
  AudioController::SetVolume(AudioType::Music, 0.5F);
  // The authored 0.5 is kept as a share of the music volume: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(second->Volume(), 0.25F);
  MusicSource::ActivateDefault();
  // There is no Wait before this check, so the switch back to the default has to take effect
  // within the call.
  EXPECT_TRUE(first->IsPlaying() && !second->IsPlaying());
}

TEST(TemplateAudio, AHandlerClimbsInPitchAndACaseReportsItsEnd) {
  TemplateSandbox game;
  const auto clip = AudioController::GetAudioClips()->levelComplete;
  const auto source = game.Spawn<AudioSource>(R"({"AudioSource": {}})");
  AudioClipHandler handler;
  handler.advancedSettings = handler.dynamicPitch = true;
  handler.customAudioSource = source;
  handler.Init();
  for (int repeat = 0; repeat < 3; ++repeat) handler.Play(clip);
  EXPECT_FLOAT_EQ(source->pitch, 0.88F);
  handler.DoVolume(0.5F, 0.2F);
  // Outlasts the fade of 0.2 s, so the handler's 0.5 is fully reached before the type volume
  // halves it to 0.25.
  game.Wait(0.3);
  AudioController::SetVolume(AudioType::Sound, 0.5F);
  EXPECT_EQ(source->Volume(), 0.25F);

  test::CallCounter ended;
  AudioCase sound(clip, source, AudioType::Sound);
  sound.OnComplete({&ended, [&] { ++ended.calls; }}).FadeOut(0, 0.2F, true);
  game.Wait(0.3);
  // The fade has stopped the source, yet completion is not reported. It follows the clip's length,
  // not the moment of silence.
  EXPECT_FALSE(source->IsPlaying() || ended.calls > 0);
  game.Wait(clip->Length());
  EXPECT_EQ(ended.calls, 1);
}

TEST(TemplateMessages, ToastsEndInRealTimeAndGiveWayToTheLoadingPanel) {
  TemplateSandbox game;
  // Game time stands still for the whole test, so a toast timed by scaled time would never leave.
  engine::Time::SetTimeScale(0);
  const auto showsAfter = [&](double seconds) {
    game.Wait(seconds);
    return game.Look().texts;
  };
  SystemMessage::ShowMessage("First", 1);
  game.Wait(0.9);
  SystemMessage::ShowMessage("Second", 1);
  // 1.8 s after "First" and 0.9 s after "Second": the end of the first toast must not close the
  // one that replaced it.
  EXPECT_THAT(showsAfter(0.9), ElementsAre("Second"));
  EXPECT_THAT(showsAfter(0.7), IsEmpty());

  SystemMessage::ChangeLoadingMessage("Paying");
  SystemMessage::ShowLoadingPanel();
  SystemMessage::ShowMessage("Lost", 9);
  EXPECT_THAT(showsAfter(1), ElementsAre("Paying"));
  SystemMessage::HideLoadingPanel();
  // "Lost" was asked for with 9 s to run, but it does not appear once the panel is gone. Messages
  // are dropped during loading, not queued.
  EXPECT_THAT(showsAfter(0.1), IsEmpty());

  SystemMessage::ShowMessage("Tap me", 9);
  game.Tap({270, 810});
  // The tap ends the toast long before its 9 s are over.
  EXPECT_THAT(showsAfter(0.4), IsEmpty());
}

}  // namespace
}  // namespace Pipkin
