/*
 * Covers the two guards that may wipe saved data at start: one compares the stored version with
 * the oldest still accepted, the other looks for a finished tutorial. Tests plant marks in the
 * preferences and see which survive.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "foundation/save/save_manager.h"
#include "shell/boot/guards/check_finished_tutorial.h"
#include "shell/boot/guards/game_version_handler.h"
#include "support/sandbox.h"

namespace {

using engine::Preferences;

TEST(SaveGuards, VersionsCompareByTheirNumbers) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"0.5", "0.5", 0}, {"0.5.0", "0.5", 1}, {"0.10", "0.9", 1}, {"0.4.9", "0.5", -1}, {"0", "0.5", -1}};
  for (const auto& [first, second, order] : cases) {
    EXPECT_EQ(GameVersionHandler::CompareVersions(first, second), order) << first;
    EXPECT_EQ(GameVersionHandler::CompareVersions(second, first), -order) << first;
  }
}

TEST(SaveGuards, OnlyANumericVersionBelowTheOldestKeptWipes) {
  test::Sandbox game({.settings = R"({"app.version": "1.2"})"});
  const auto guard = GameVersionHandler::Instance();
  EXPECT_TRUE(guard->Initialized());
  // Empty, malformed and overflowing versions leave the data alone, as does 0.5 itself. 0.4.9
  // comes last so that its wipe is still the latest result when the tutorial's guard runs below.
  for (const std::string stored : {"", "0.5", "1.0", "beta", "0.4.x", "0..1", "0.99999999999", "0.4.9"}) {
    Preferences::SetInt("Mark", 1);
    GameVersionHandler::SetCurrentVersion(stored);
    guard->CheckLastVersion();
    EXPECT_EQ(guard->DataHasBeenReset(), stored == "0.4.9") << stored;
    EXPECT_EQ(Preferences::HasKey("Mark"), stored != "0.4.9") << stored;
    EXPECT_EQ(GameVersionHandler::CurrentVersion(), "1.2");
  }

  Preferences::SetInt("Mark", 1);
  EXPECT_TRUE(CheckFinishedTutorial::Instance()->Initialized());
  EXPECT_TRUE(Preferences::HasKey("Mark")) << "One wipe a launch is enough";
}

TEST(SaveGuards, TheTutorialsGuardWaitsForTheOtherAndSparesWhatMustLast) {
  test::Sandbox game({.settings = R"({"app.version": "1.2"})"});
  Preferences::SetString("FetchablesRuntimeDataPath", "cache");
  Preferences::SetInt("PlayerAge", 30);
  // Two damaged collections, so that the second must get a key of its own instead of replacing the
  // first.
  for (const char* damaged : {"{torn", "{torn again"}) {
    SaveManager::SetCollectionPlayerPref(damaged);
    SaveManager::Deserialize();
  }
  EXPECT_EQ(game.log.TakeErrors().size(), 2);
  game.Set("Currencies/Coins", "7");

  // Spawned ahead of the version guard on purpose: it has to wait for that one whatever the order.
  const auto tutorial = game.Spawn<CheckFinishedTutorial>(R"({"CheckFinishedTutorial": {}})");
  const auto second = game.Spawn(R"({"CheckFinishedTutorial": {}})");
  game.Spawn(R"({"GameVersionHandler": {}})");
  game.RunFrames();
  EXPECT_TRUE(tutorial->Initialized());
  EXPECT_FALSE(second);
  // The 7 coins are gone and the starting 100 are back, which shows that a wipe took place.
  EXPECT_EQ(game.Saved("Currencies/Coins"), "100");
  EXPECT_EQ(game.Pref("PlayerAge"), std::nullopt);
  EXPECT_EQ(game.Saved("User/CurrentVersion"), "1.2");
  EXPECT_EQ(game.Pref("FetchablesRuntimeDataPath"), "cache");
  EXPECT_EQ(game.Pref("UnreadableCollectionN"), "{torn");
  EXPECT_EQ(game.Pref("UnreadableCollectionN2"), "{torn again");
}

}  // namespace
