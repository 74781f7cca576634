/*
 * Checks that restoring a snapshot brings the whole running game back, not just the saved values.
 * Each test boots the game with a snapshot of its start, changes something by playing, buying or
 * claiming, then restores and boots again in the same process. What is compared afterwards are the
 * live objects, the managers that outlive a scene, the shop and the tutorial.
 */
#include "engine/scene/scenes.h"
#include "foundation/locator/glim.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "qa/cheats/cheats_manager.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/settings/settings_controller.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/welcome.h"

namespace {

using namespace testing;

/// The shipped game on a tester's device, with a snapshot of how it started.
struct Reloading : test::Sandbox {
  explicit Reloading(const test::BootOptions& save = test::Regular()) : Sandbox({.scene = ""}) {
    test::Boot(*this, save);
    CheatsManager::RedeemJSONCheats("{}", "ñvaultkeyzx");
    // Taken after the boot, so that the snapshot holds the given save as the game has it once
    // started.
    start = CheatsManager::MakeSnapshot(SnapShot::TypeSH::demand);
  }

  // Goes back to the start in three steps: restore, let the reload happen, boot. The boot gets no
  // save options, so the values come from the restored snapshot. The restore logs "Restore" as an
  // error, which is taken here to keep it out of later checks.
  void RestoreStart() {
    Glim::GetCheatsManager()->RestoreSnapshot(start);
    Wait(0.2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Restore"));
    test::Boot(*this);
  }

  SnapShotDB::Record start;
};

std::multiset<std::string> ActiveObjects() {
  std::multiset<std::string> names;
  for (const auto& transform : engine::FindComponents<engine::Transform>()) {
    // Pools number their copies.
    std::string name = transform->GetObject().LogName();
    // Digits are dropped so that copies with different numbers compare equal. The multiset still
    // counts them, so a surplus copy shows up as a difference.
    std::erase_if(name, [](char letter) { return std::isdigit(letter); });
    names.insert(name);
  }
  return names;
}

TEST(Reload, NothingOfALevelOutlastsARestore) {
  Reloading game;
  // One restore comes before the baseline, so that both lists describe the game after a restore
  // and not after a first start.
  game.RestoreStart();
  game.Wait(2);
  const auto objects = ActiveObjects();
  game.TapButton("PlayButton");
  test::LevelPlayer player(game);
  player.WaitForBoard();
  player.TakeBestTile();

  game.RestoreStart();
  game.Wait(2);
  std::vector<std::string> differences;
  // This algorithm needs sorted input, which a multiset gives. It reports objects that were left
  // over as well as those that were lost.
  std::ranges::set_symmetric_difference(objects, ActiveObjects(), std::back_inserter(differences));
  EXPECT_THAT(differences, IsEmpty());
  EXPECT_FALSE(CustomManagers::VantorCustom_GameController::IsGameActive());

  game.TapButton("PlayButton");
  player.WaitForBoard();
  player.TakeBestTile();
  game.TapButton("UndoButton");
  game.Wait(1);
  // The undo must take back the one tile of the new level; an entry surviving from the level
  // before would stay in the dock.
  EXPECT_THAT(game.Look().dock, IsEmpty());
}

TEST(Reload, TheKeptManagersFollowTheRestoredSave) {
  using Glimmerbark::AudioManagement::ACollectionGroup;
  test::BootOptions save = test::Regular();
  // Music is saved as off, unlike a default that a reset manager might fall back to, and the
  // toggle below changes it before the restore.
  save.saved.insert({{"Settings/Music", "False"}, {"Currencies/Stars", "6"}});
  Reloading game(save);
  const auto texts = game.Look().texts;
  const auto volume = [](ACollectionGroup track) { return Glim::AudioManager()->GetVolumeForTrack(track); };
  const float music = volume(ACollectionGroup::MUSIC), sounds = volume(ACollectionGroup::SFX);
  SettingsController::Instance->ToggleMusic();
  game.TapButton("DailyRewardButton");
  game.TapButton("ClaimButton");

  game.RestoreStart();
  EXPECT_FALSE(SettingsController::Instance->MusicEnabled());
  EXPECT_EQ(volume(ACollectionGroup::MUSIC), music);
  EXPECT_EQ(volume(ACollectionGroup::SFX), sounds);
  EXPECT_EQ(game.Look().texts, texts);
  EXPECT_EQ(test::SettledCoins(game), 100);
  // The claim made before the restore must be forgotten, so the reward can be claimed once more
  // and adds coins again.
  game.TapButton("DailyRewardButton");
  game.TapButton("ClaimButton");
  EXPECT_GT(test::SettledCoins(game), 100);
}

TEST(Reload, TheShopLosesWhatWasBoughtSince) {
  test::BootOptions save = test::Regular();
  save.saved.insert({"Currencies/Stars", "6"});
  Reloading game(save);
  const auto browse = [&] {
    game.TapButton("MissionButton");
    game.Wait(1.5);
    return game.Look().texts;
  };
  const auto offers = browse();
  game.TapButton("Pink rug 1");
  game.Wait(2);
  // Confirms that the purchase did change the offers; otherwise the comparison after the restore
  // would pass without proving anything.
  EXPECT_NE(game.Look().texts, offers);
  game.RestoreStart();
  EXPECT_EQ(browse(), offers);
}

TEST(Reload, TheFirstTutorialPlaysAgain) {
  Reloading game(test::BootOptions{});
  // The restore happens between the rounds, so the second one must go through the same welcome and
  // first level as a fresh save. The player is made anew in each round.
  for (int round = 0; round < 2; ++round) {
    test::HearWelcome(game);
    test::LevelPlayer player(game);
    player.WaitForBoard();
    player.Win();
    game.WaitUntil([](const drive::View& view) { return Value(view.windows, Contains("Win")); });
    EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "1");
    if (round == 0) game.RestoreStart();
  }
}

}  // namespace
