/*
 * Exercises the audio manager and the catalogue and collections that name its clips. Fixture tests
 * start sounds on a live manager, advance sandbox time and then read volume, position or playing
 * state from the item found by clip name. Sound requests return an id, with 0 meaning refused, and
 * later calls use that id or the name. The catalogue tests swap in their own configuration files
 * where they need odd content.
 */
#include "shell/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "shell/audio/audio_database.h"
#include "shell/audio/collections/collection_managers.h"
#include "support/sandbox.h"

namespace Glimmerbark::AudioManagement {
namespace {

using engine::AudioClip;
using engine::Ref;
using testing::ElementsAre;

Ref<AudioClip> Clip(const char* name) { return engine::Assets::Load<AudioClip>(name); }

// Waits for the streamed asset before building the config, so the clip is there when the manager
// gets it. The load handle travels along in the config, which lets tests check that the manager
// releases it.
AudioItemConfig Config(const char* clip, float volume = 1, bool clearClip = true,
                       engine::Callback<> finished = {}) {
  const engine::AssetHandle load = engine::StreamAsset(clip);
  load->WaitForCompletion();
  return {"SFX", Clip(clip), {}, volume, 0, 1, 500, 128, false, clearClip, finished, load};
}

class AudioSources : public testing::Test {
 protected:
  AudioSources() { manager->InitializeAudioManagement(); }

  AMusicItem& Item(const char* name) { return *manager->GetAMusicItemOfCurrentAudioPlayingByName(name); }

  test::Sandbox game;
  Ref<AudioManager> manager = game.Spawn<AudioManager>(R"({"AudioManager": {"_mixer": "audio/mixer"}})");
};

TEST_F(AudioSources, TheEleventhOneShotIsDroppedUntilOneHasEnded) {
  int finished = 0;
  const auto config = Config("tile click", 1, true, {manager, [&] { ++finished; }});
  // Ids 2 to 11 are ten sounds started with no time passing, so they all overlap and use up the
  // one-shot sources.
  for (SoundId id = 2; id <= 11; ++id) EXPECT_EQ(manager->PlayOneShotSound(config), id);
  EXPECT_EQ(manager->PlayOneShotSound(config), 0U);
  game.RunSeconds(config.Clip()->Length() + 0.05);
  EXPECT_EQ(finished, 10);
  // The ten sounds share one handle, and it is released once they have ended.
  EXPECT_TRUE(config.OperationHandle()->IsReleased());
  // A zero volume, an unknown group and a null clip are each refused with 0 although sources are
  // free again.
  EXPECT_EQ(manager->PlayOneShotSound(Config("tile click", 0)), 0U);
  EXPECT_EQ(manager->PlayOneShotSound({"Voices", config.Clip(), {}, 1, 0, 1, 500}), 0U);
  EXPECT_EQ(manager->PlayOneShotSound({"SFX", nullptr, {}, 1, 0, 1, 500}), 0U);
  // Refused requests use up no id: the last one given was 11, so the next is 12.
  EXPECT_EQ(manager->NewPlayOneShotSound(config), 12U);
}

TEST_F(AudioSources, AKeptOneShotCanBeMovedAndReplayedAndItsNewParentDestroyed) {
  // Passing false for clearClip keeps the item after its sound has ended, which the move and the
  // replay by name below depend on.
  manager->StartRoutine(manager->PlayOneShotSoundDelayed(Config("tile click", 1, false), 0.1F));
  game.RunSeconds(1);
  AMusicItem& item = Item("tile click");
  EXPECT_TRUE(item.Playing);
  // A kept item still counts as Playing while its object is switched off, so the flag alone does
  // not mean that it can be heard.
  EXPECT_FALSE(item.ItemObject->ActiveSelf());

  const auto cat = game.Spawn("{}");
  manager->ChangeAudioObjectParentByName("tile click", cat->GetTransform());
  // The different capitals are deliberate: the lookup by name ignores case.
  manager->PlayParentedSound("Tile Click");
  EXPECT_TRUE(cat->GetComponentInChildren<engine::AudioSource>()->IsPlaying());

  // Destroying the new parent takes the moved source with it. Ten more one-shots must still find a
  // source each, so the manager may not hand out the dead one or run one short.
  engine::DestroyImmediate(cat);
  for (int i = 0; i < 10; ++i) EXPECT_NE(manager->NewPlayOneShotSound(Config("typing")), 0U);
  manager->PlayParentedSound("purr");
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("NO AUDIO WITH NAME purr WAS FOUND", "AudioSource with audio purr was not found"));
}

// Starts two tunes side by side, then a third that replaces both. The first channel is cut and
// gives up its handle at once, while the other fades out.
TEST_F(AudioSources, NewMusicCutsTheFirstChannelAndFadesTheOthers) {
  const auto first = Config("main_song");
  manager->PlayMusicWithLoop(first);
  manager->PlayMusicWithLoop(Config("Adaptive01"), true);
  AMusicItem& other = Item("Adaptive01");
  int reported = 0;
  const SoundId id =
      manager->PlayMusicWithLoop(Config("Adaptive02"), false, 0.25F, 0.1F, 3, {manager, [&] { ++reported; }});
  // Both reports have arrived when the call returns, before the second tune has finished fading.
  EXPECT_EQ(reported, 2);
  EXPECT_TRUE(first.OperationHandle()->IsReleased());
  game.RunSeconds(0.15);
  // Steps of 0.25 every 0.1 s, the first taken at once, give 0.75 and then 0.5 by this time.
  EXPECT_EQ(other.Source->Volume(), 0.5F);
  game.RunSeconds(0.35);
  EXPECT_FALSE(other.Source->IsPlaying());
  EXPECT_EQ(Item("Adaptive02").Source->Volume(), 1);
  // The tune began at 3 s and has played for 0.15 + 0.35 s, hence 3.5.
  EXPECT_NEAR(manager->GetCurrentTimeOfMusic(id), 3.5, 0.02);

  manager->PlayMusicWithLoop(Config("Adaptive02"));
  EXPECT_EQ(manager->GetCurrentTimeOfMusic("Adaptive02"), 0) << "asking again restarts it";
  EXPECT_EQ(manager->PlayMusicWithLoop(Config("tile click"), false, 0.1F, 0.05F, 5), 0U);
}

// The stopped tune is still fading when another takes over its channel. A fade left running would
// go on lowering the new tune and stop it, which the two seconds of waiting would bring to light.
TEST_F(AudioSources, TakingAFadingChannelStopsItsFade) {
  manager->PlayMusicWithLoop(Config("main_song", 0.55F));
  manager->StopMusic();
  game.RunSeconds(0.25);
  // Three steps of 0.1 down from 0.55 leave 0.25; the tolerance covers float rounding.
  EXPECT_NEAR(Item("main_song").Source->Volume(), 0.25, 1e-5);
  manager->PlayMusicWithLoop(Config("Adaptive01"), true);
  game.RunSeconds(2);
  EXPECT_EQ(Item("Adaptive01").Source->Volume(), 1);
  EXPECT_TRUE(Item("Adaptive01").Source->IsPlaying());
}

// With the time scale at 0 the fades advance only if they use real time. The first goes from 0
// towards -80 over 2 s and is at -40 after one. The second starts from there, so halfway to -20 it
// is at -30.
TEST_F(AudioSources, ATrackFadesInRealTimeFromWhereItIs) {
  engine::Time::SetTimeScale(0);
  manager->SetTrackVolume("MUSIC", -80, 2);
  game.RunSeconds(1);
  manager->SetTrackVolume("MUSIC", -20, 1);
  game.RunSeconds(0.5);
  EXPECT_NEAR(manager->GetTrackVolume("MUSIC"), -30, 1);
  game.RunSeconds(1);
  EXPECT_EQ(manager->GetTrackVolume("MUSIC"), -20);
  // An unknown track gives the lowest float instead of a level that could be mistaken for a real
  // one.
  EXPECT_EQ(manager->GetTrackVolume("Voices"), std::numeric_limits<float>::lowest());
}

TEST_F(AudioSources, AReplacedAdaptiveSoundFadesOutAndEndedOnesFreeTheirSources) {
  const SoundId first = manager->PlayAdaptiveSound(Config("Adaptive01"), 0, 0, true);
  const SoundId second = manager->PlayAdaptiveSound(Config("Adaptive02"), first, 4);
  game.RunSeconds(2);
  EXPECT_EQ(Item("Adaptive01").Source->Volume(), 0);
  // It started at 4 s and has played for 2 s, independently of the fade of the sound it replaced.
  EXPECT_NEAR(manager->GetCurrentTimeOfItem(second), 6, 0.02);
  for (int i = 0; i < 3; ++i) EXPECT_NE(manager->PlayAdaptiveSound(Config("typing")), 0U);
  // Next to the two adaptive sounds there is room for three more, and the next request gets 0.
  // Half a second later the typing clips have ended and a source can be had again.
  EXPECT_EQ(manager->PlayAdaptiveSound(Config("typing")), 0U);
  game.RunSeconds(0.5);
  EXPECT_NE(manager->PlayAdaptiveSound(Config("typing")), 0U);
}

TEST_F(AudioSources, OneTuneGivesWayToAnotherOnTheSameSource) {
  manager->PlayMusicWithLoop(Config("main_song"));
  // Holding the source itself, not its item, proves that the second tune plays on the very same
  // one.
  const auto source = Item("main_song").Source;
  manager->StartRoutine(manager->ChangeAudioWithInterpolation("main_song", "Adaptive01", 0.5F));
  game.RunSeconds(0.25);
  EXPECT_NEAR(source->Volume(), 0.5, 0.05);
  game.RunSeconds(1.25);
  EXPECT_EQ(source->Clip(), Clip("Adaptive01"));
  EXPECT_NEAR(source->Volume(), 0.6, 0.05);

  manager->StartRoutine(manager->ChangeVolumeByTime(true, source, 0.8F, 0));
  EXPECT_EQ(source->Volume(), 0.8F) << "no fade time jumps to the end";
  // Fading out with no time also stops the source before StartRoutine returns, as no frame runs in
  // between.
  manager->StartRoutine(manager->ChangeVolumeByTime(false, source, 0, 0));
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioCatalogue, EveryEntryIsNamedAfterItsClip) {
  test::Sandbox game;
  // An assertion, since the loop loads the clip of every entry and means little if references are
  // missing.
  ASSERT_TRUE(AudioDatabase::CheckAudioClipsReference());
  for (const auto& entry : AudioDatabase::GetAllAudios()) {
    EXPECT_EQ(Clip(entry->AudioClip().key.c_str())->Name(), entry->DataName());
  }
}

// The two folders differ only in case, and both hold a "purr". The first match wins, giving id 1,
// yet "hiss" is found in the second folder, so a search does not end at the first folder whose
// name fits.
TEST(AudioCatalogue, LookupsIgnoreCaseButExistenceDoesNot) {
  test::Sandbox game(
      {.files = {{"config/AudioManager/AudioDatabase.json", R"({"$type": "AudioDatabase", "audioFolders": [
      {"dataName": "Cats", "audios": [{"dataName": "purr", "id": 1}, {}]},
      {"dataName": "cats", "audios": [{"dataName": "purr", "id": 2}, {"dataName": "hiss", "id": 3}]}]})"}}});
  EXPECT_EQ(AudioDatabase::GetAudioByAudioName("PURR")->ID(), 1);
  EXPECT_EQ(AudioDatabase::GetAudioByFolderNameAndAudioName("Cats", "Hiss")->ID(), 3);
  EXPECT_FALSE(AudioDatabase::GetAudioByFolderNameAndAudioName("Dogs", "hiss"));
  // An entry without a name is in the catalogue, but an empty query must not return it.
  EXPECT_FALSE(AudioDatabase::GetAudioByAudioName(""));
  EXPECT_TRUE(AudioDatabase::AudioExistsByFolderAndAudioName("CATS", "hiss"));
  EXPECT_FALSE(AudioDatabase::AudioExistsByName("Hiss"));
  EXPECT_FALSE(AudioDatabase::CheckAudioClipsReference());
}

// Asking twice shows that a failed load is reported again and not remembered in silence.
TEST(AudioCatalogue, AMissingOneIsReportedEveryTime) {
  test::Sandbox game({.files = {{"config/AudioManager/AudioDatabase.txt", "not a catalogue"}}});
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(AudioDatabase::GetAudioByAudioName("typing"));
    EXPECT_THAT(
        game.log.TakeErrors(),
        ElementsAre(
            "AudioDatabase doesn't exist in Assets/Resources_moved/AudioManager/AudioDatabase.asset"));
  }
}

TEST(AudioCollections, GiveNoneForWhatTheyDoNotHold) {
  test::Sandbox game;
  const auto manager = game.Spawn<AudioCollectionManager>(
      R"({"AudioCollectionManager": {"_audioCollection": {"Miaus": {"audioClips": ["typing"]}}}})");
  const AudioCollection& miaus = *manager->GetCollectionByName(ACollectionType::Miaus);
  for (const auto& clip : {miaus[0], miaus.audioClip(), miaus.clipByName("typing")})
    EXPECT_EQ(clip, Clip("typing"));
  // One past the end, a negative index and an empty name each give a null clip instead of failing.
  for (const auto& clip : {miaus[1], miaus[-1], miaus.clipByName("")}) EXPECT_FALSE(clip);
  EXPECT_FALSE(manager->GetCollectionByName(ACollectionType::SFX));
  // The base type itself is not among the results.
  EXPECT_THAT(AudioCollectionUtilities::GetAllDerivedTypes(engine::TypeOf<BaseAudioCollection>()),
              ElementsAre(&engine::TypeOf<AudioCollection>(), &engine::TypeOf<MusicCollection>()));
}

}  // namespace
}  // namespace Glimmerbark::AudioManagement
