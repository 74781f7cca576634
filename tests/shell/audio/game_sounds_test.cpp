/*
 * Checks what the player would hear and what the settings do to it, from the facade down to the
 * samples. Most tests spawn the facade in a sandbox, ask for sounds through it or the controllers,
 * and measure the peak of the mixed output. Mixer levels are read in decibels and compared with
 * saved preferences and switches. The last test runs two launches through SDL in separate
 * processes that share only a data folder.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/host/sdl/sdl_audio_output.h"
#include "engine/preferences/preferences.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "foundation/locator/glim.h"
#include "foundation/save/save_manager.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/settings/audio_slider_control.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_manager.h"
#include "support/samples.h"
#include "support/sandbox.h"

namespace {

using engine::Preferences;
using Glimmerbark::AudioManagement::ACollectionGroup;

// The facade finds its manager through "#Audio", the name of the child spawned with it.
void SpawnFacade(test::Sandbox& game) {
  game.Spawn(
      R"({"Glim": {"audioManager": "#Audio"}, "children": [{"name": "Audio", "template": "managers/audio"}]})");
}

// Kept apart from the facade so that a test can look at the saved levels before the settings take
// over.
void SpawnControllers(test::Sandbox& game) {
  game.Spawn(R"({"template": "managers/settings"})");
  game.Spawn(R"({"template": "managers/game_sounds"})");
}

class GameSounds : public testing::Test {
 protected:
  GameSounds() { SpawnFacade(game); }

  static Glim::ToolAudioManager& Facade() { return *Glim::AudioManager(); }
  static float Decibels(ACollectionGroup track) { return Facade().GetVolumeForTrack(track); }
  float Peak(float seconds) { return test::Peak(game.GetHost().Audio().Listen(seconds)); }

  test::Sandbox game;
};

TEST_F(GameSounds, TheSharedButtonsClick) {
  SpawnControllers(game);
  game.Spawn(R"({"template": "parts/event_system"})");
  game.Spawn(R"({"template": "parts/canvas", "children": [{"name": "Play", "template": "parts/button"}]})");
  game.RunFrames(2);
  // Silence before the tap means that the peak measured afterwards comes from the click.
  ASSERT_EQ(Peak(0.01F), 0);
  game.TapButton("Play");
  game.RunFrames();
  EXPECT_GT(Peak(0.05F), 0.02);
}

TEST_F(GameSounds, EveryKeyIsHeardAndFromThenOnInsideTheCall) {
  SpawnControllers(game);
  game.RunFrames(2);
  for (const char* key :
       {SFXKeys::UIButton, SFXKeys::LevelComplete, SFXKeys::LevelFailed, SFXKeys::TileClick,
        SFXKeys::TileClickBlocked, SFXKeys::MergeSound, SFXKeys::IceCrack, SFXKeys::CrateCrack,
        SFXKeys::RubberSound, SFXKeys::PowerUp, SFXKeys::ZiriSuccess, SFXKeys::ZiriFail}) {
    // The first round allows one frame for the clip to load. The second runs no frame at all, so
    // the sound has to start inside PlaySFX.
    for (const int framesToLoad : {1, 0}) {
      ASSERT_EQ(Peak(0.01F), 0) << key;
      PuddlewhiskAudioController::Instance->PlaySFX(key);
      game.RunFrames(framesToLoad);
      EXPECT_GT(Peak(0.05F), 0.02) << key;
      // Lets the sound end before the next round asserts silence.
      game.RunSeconds(3);
      // The result is ignored on purpose; the call takes a leftover piece of output so that it is
      // not heard in the next check.
      Peak(0.02F);
    }
  }
}

TEST_F(GameSounds, TheSwitchesOverrideTheSavedLevels) {
  Preferences::SetFloat("MUSIC", 0.25F);
  game.RunFrames();
  // A saved level maps in a straight line onto -80 to 0 dB: -80 + 0.25 × 80 = -60. A track with
  // nothing saved stays at 0.
  EXPECT_EQ(Decibels(ACollectionGroup::MUSIC), -60);
  EXPECT_EQ(Decibels(ACollectionGroup::SFX), 0);
  EXPECT_EQ(Facade().GetVolumeLevelForTrack(ACollectionGroup::SFX), 0);
  Facade().SetNormalizedVolumeLevelForTrack(ACollectionGroup::SFX, 0.5F);
  // The normalised setter uses a logarithmic scale instead: 20 × log10(0.5) is about -6.02 dB.
  EXPECT_NEAR(Decibels(ACollectionGroup::SFX), -6.02, 0.01);

  SpawnControllers(game);
  game.RunFrames();
  SettingsController::Instance->ToggleSfx();
  // Once the settings run, a switched-on track gets its fixed level, -5 here, whatever was saved;
  // a switched-off one gets -80.
  EXPECT_EQ(Decibels(ACollectionGroup::MUSIC), -5);
  EXPECT_EQ(Decibels(ACollectionGroup::SFX), -80);

  const auto second = game.Spawn(R"({"template": "managers/settings"})");
  game.RunFrames();
  // A second settings object removes itself, and the first keeps its state: sound effects remain
  // off.
  EXPECT_FALSE(second);
  EXPECT_FALSE(SettingsController::Instance->SfxEnabled());
  EXPECT_TRUE(SettingsManager::Instance()->AreHapticsOn());
}

TEST_F(GameSounds, RequestsGiveTheirIdsAndSoundsStopByIdOrName) {
  game.RunFrames();
  // An unknown name gives a request that is done at once, so a caller waiting on it cannot hang.
  EXPECT_TRUE(Facade().PlaySoundWithLoopByName("no such tune")->IsDone());
  int ended = 0;
  Facade().PlaySoundWithCallback("TYPING", {&Facade(), [&] { ++ended; }});
  const auto adaptive = Facade().PlayAdaptiveSound("Adaptive01");
  Facade().PlaySoundWithLoopByNameAndFolder("music", "main_song");
  game.RunSeconds(0.5);
  EXPECT_EQ(ended, 1);
  // The id is read from the request after frames have run. The limit is below the 0.5 s that
  // passed, which leaves room for loading.
  EXPECT_GT(Facade().GetCurrentTimeForAdaptiveAudio(adaptive->Id()), 0.4);

  Facade().StopAdaptiveSound(adaptive->Id(), 0.1F);
  Facade().StopCurrentAudioPlaying("main_song", false);
  // Longer than the fade of 0.1 s, so both sounds must be gone when the output is measured.
  game.RunSeconds(0.2);
  EXPECT_EQ(Peak(0.1F), 0);
  // A tune stopped with false can still be started again by its name.
  Facade().PlayNewParentedSound("main_song");
  EXPECT_GT(Peak(0.1F), 0.02);
}

TEST_F(GameSounds, ASliderSetsItsTrackAtOnceAndSavesWhenLetGo) {
  game.RunFrames();
  const auto control = game.Spawn<AudioSliderControl>(R"({"rect": {}, "Slider": {}, "Image": {},
      "AudioSliderControl": {"statusImage": "#", "onSprite": "icons/music", "offSprite": "icons/close", "offValue": -75}})");
  const auto slider = control->GetComponent<engine::Slider>();
  game.RunFrames();
  slider->SetValue(0.5F);
  // The slider starts from its offValue: -75 + 0.5 × 80 = -35.
  EXPECT_EQ(Decibels(ACollectionGroup::MUSIC), -35);
  // Moving the slider changes the mixer but not the stored value, which is written on release.
  EXPECT_EQ(Preferences::GetFloat("MUSIC"), 1);

  control->useOptimizedVolume = true;
  // The optimised curve runs from offValue to 0 and is not straight: half gives -52.5, not the
  // midpoint of -37.5. Zero comes last because the sprite and the saved value below depend on it.
  for (const auto& [value, decibels] : {std::pair{1.0F, 0.0F}, {0.5F, -52.5F}, {0.0F, -75.0F}}) {
    slider->SetValue(value);
    EXPECT_EQ(Decibels(ACollectionGroup::MUSIC), decibels);
  }
  EXPECT_EQ(control->statusImage->sprite, control->offSprite);
  engine::PointerEvent release;
  engine::SendPointerEvent(control->GetObject(), engine::PointerEventType::PointerUp, release);
  // The fallback of 1 keeps a missing key from passing as a saved 0.
  EXPECT_EQ(Preferences::GetFloat("MUSIC", 1), 0);
}

/// Asks for the music as early as the game does: in the frame in which the managers start.
class MusicStarter : public engine::Component {
  void OnStart() override { PuddlewhiskAudioController::Instance->PlayMainMenuMusic(); }
};

/// One launch that plays through SDL's disk driver, as the game would through a sound card.
class RecordedLaunch {
 public:
  explicit RecordedLaunch(const std::filesystem::path& folder)
      : recording_(folder / "recording"), game_({.dataFolder = folder / "data"}) {
    // SDL chooses its driver and output file from these variables when its audio starts, so they
    // are set before the audio system is added with the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    game_.GetEngine().AddSystem<engine::AudioSystem>(device_);
    SpawnFacade(game_);
    SpawnControllers(game_);
    // Added last, because its start uses the controller instance that SpawnControllers brings in.
    game_.Spawn("{}")->AddComponent<MusicStarter>();
  }
  ~RecordedLaunch() { game_.GetEngine().Close(); }

  /// Plays until the device has taken another fifth of a second, and gives the peak since the launch.
  float PeakSoFar() {
    constexpr size_t kBytes =
        engine::AudioOutput::kSampleRate / 5 * engine::AudioOutput::kChannels * sizeof(float);
    game_.RunFrames(2);
    // The device writes the file on its own in real time, so this sleeps and looks at the size
    // again instead of running frames. The unqualified file_size is found through its path
    // argument.
    for (const auto start = file_size(recording_); file_size(recording_) < start + kBytes;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Reads the recording from its beginning, so a peak of 0 vouches for the whole launch and not
    // just the latest stretch.
    std::vector<float> samples(file_size(recording_) / sizeof(float));
    std::ifstream(recording_, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return test::Peak(samples);
  }

 private:
  std::filesystem::path recording_;
  // Declared before game_, so it is destroyed after the game whose audio system was given it.
  engine::SdlAudioOutput device_;
  test::Sandbox game_;
};

TEST(SoundDevice, PlaysSamplesAndMusicSwitchedOffStaysSilentAfterARestart) {
  const test::TemporaryFolder folder;
  // A process of its own for each launch leaves the second with nothing but what the first one
  // saved.
  test::InOwnProcess([&] {
    RecordedLaunch launch(folder.Path());
    EXPECT_GT(launch.PeakSoFar(), 0.02);
    SaveManager::SetPersistentVariable("Tutorial", "hasFinishedTutorial", true);
    SettingsController::Instance->ToggleMusic();
  });
  test::InOwnProcess([&] {
    RecordedLaunch launch(folder.Path());
    EXPECT_EQ(launch.PeakSoFar(), 0);
    // Music that is switched off goes on playing unheard; it is muted, not stopped.
    EXPECT_TRUE(
        Glim::AudioManager()->GetAudioSourceOfAudioPlayingByName(MusicKeys::MainMenuMusic)->IsPlaying());
    PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::MergeSound);
    // The peak up to now was 0, so this sound is the effect's. It also proves that the silence
    // above was not a dead device.
    EXPECT_GT(launch.PeakSoFar(), 0.02);
  });
}

}  // namespace
